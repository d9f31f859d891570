#pragma once

#include "notes/screens/checkprinter.h"
#include "shell/forms/form.h"

namespace qorin::notes {

/// Prints a range of issued notes on the bank's forms, and locks them.
class c2支票列印 : public Form {
 public:
  /// The range begins as that one note.
  c2支票列印(Context& context, const QString& number, CheckPrinter::Setup setup = {});

 protected:
  void opened() override;
  void mouseDoubleClickEvent(QMouseEvent* click) override;

 private:
  void designLayouts();
  void print(const QString& kind);
  /// The notes to print; none, after saying why, when the range cannot be printed.
  RowSet gendata(const QString& kind);
  void rpttable(const QString& kind, const RowSet& notes);

  CheckPrinter printer_;
};

}  // namespace qorin::notes
