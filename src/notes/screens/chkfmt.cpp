/*
 * Edits the layouts for printing checks in a grid over the checks database. Generating, deleting,
 * copying and pasting work on the sheet named in the two boxes, while duplicating works on the
 * grid's current row. These actions write to the table directly, so the grid is reloaded or moved
 * after a change.
 */
#include "notes/screens/chkfmt.h"

namespace qorin::notes {

chkfmt::chkfmt(Context& context)
    : Form(context, {.caption = "支票列印格式設定",
                     .使用權限系統編碼 = 10,
                     .variables = {C("格式名稱", 10), N("SheetNo", 1)}}),
      grid_(makeGrid()) {
  vars().set({{"格式名稱", "XX"}, {"SheetNo", 1}});
  content({{box("格式名稱", "格式名稱"), box("SheetNo", "SheetNo")},
           {grid_},
           {caption("x, y 為距紙張左上角的公釐數; 位置為 0, 0 的項目不列印.")}});
  // Copying remembers just the layout name and sheet number. The contents are read when pasting,
  // so edits made in between are pasted too.
  buttons(
      {button("產生(&S)", [this] { generate(); }).writes(), button("刪除(&D)", [this] { remove(); }).writes(),
       button("複製(&C)", [this] { copied_ = sheet(); }), button("貼上(&V)", [this] { paste(); }).writes(),
       cancelButton()});
}

Browser* chkfmt::makeGrid() {
  auto* grid = new Browser(
      *this, checks().from("chkfmt"),
      {box("格式名稱", "格式名稱"), box("Sheetno", "sheetno"), box("x", "x"), box("y", "y"),
       box("資料項目", "dataitem"), box("字體", "fontname"), box("字體大小", "fontsize"),
       check("粗體", "fontbold")});
  grid->writeAtOnce(checks());
  grid->setVisibleRows(14);
  grid->onRightClick = [this] { duplicateRow(); };
  // The keys of a right-click.
  for (const int key : {Qt::Key_Menu, Qt::Key_F10}) grid->keys[key] = [this] { duplicateRow(); };
  grid->standOn({});
  return grid;
}

// Passes on the layout name alone, so SheetNo plays no part. The grid then moves to the layout's
// first row.
void chkfmt::generate() {
  generateLayout(checks(), sheet().layout);
  grid_->standOn(grid_->query().where(field("格式名稱") == sheet().layout).first());
}

void chkfmt::remove() {
  // Padded to ten characters: sheet 1 becomes nine spaces and a 1.
  const QString number = QString::number(sheet().sheetno).rightJustified(10);
  if (!yesno("確定刪除" + cfix(sheet().layout, 10) + "SheetNo =" + number + "格式?")) return;
  deleteSheet(checks(), sheet());
  grid_->reload();
}

// Does nothing until a sheet has been copied. The target is whatever the boxes name now.
void chkfmt::paste() {
  if (!copied_) return;
  pasteSheet(checks(), *copied_, sheet());
  grid_->reload();
}

// Works from the 格式名稱 column alone, so a right-click elsewhere adds no row. The grid moves to the
// copy.
void chkfmt::duplicateRow() {
  if (isReadOnly() || !grid_->current() || grid_->currentField() != "格式名稱") return;
  grid_->standOn(duplicateLayoutRow(checks(), *grid_->current()));
}

}  // namespace qorin::notes
