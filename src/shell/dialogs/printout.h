#pragma once

#include "platform/report/document.h"
#include "shell/forms/form.h"

namespace qorin {

/// The output dialog: print, preview or export one report. Screens reach it through fnprint().
class printout : public Form {
 public:
  printout(Context& context, const report::Report& report, const RowSet& rows, int copies);
  ~printout() override;

  /// The report went to the printer, to its end.
  bool printed() const { return printed_; }

 protected:
  void opened() override;

 private:
  const report::Document& document();
  void print();
  struct Range {
    int first;
    int last;
    int copies;
  };
  /// The pages asked for, and how often.
  Range range();
  /// Paints the pages asked for on the device that `device` makes, as a long job, and runs `then` once
  /// they are whole.
  bool printOn(const std::function<QPagedPaintDevice&()>& device, const std::function<void()>& then = {});
  bool saveAsPdf();
  void exportRows();
  QString askForFile(const QString& kind, const QString& extension);

  const report::Report& report_;
  const RowSet& rows_;
  QStringList printers_;
  std::optional<report::Document> document_;
  bool printed_ = false;
};

/// A list of the installed printers, bound to a printer's name.
Item printerselect(Context& context, const QString& label, const Name& field);

}  // namespace qorin
