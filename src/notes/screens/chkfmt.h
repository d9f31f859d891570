#pragma once

#include "notes/rules/checklayouts.h"
#include "shell/forms/browser.h"

namespace qorin::notes {

/// The designer of the check layouts. Every change is written at once.
class chkfmt : public Form {
 public:
  explicit chkfmt(Context& context);

 private:
  Database& checks() const { return station().checks(); }
  Sheet sheet() const { return {vars().text("格式名稱"), vars().integer("SheetNo")}; }
  Browser* makeGrid();
  void generate();
  void remove();
  void paste();
  void duplicateRow();

  Browser* grid_;
  std::optional<Sheet> copied_;
};

}  // namespace qorin::notes
