/*
 * Lets the user look up an employee by name; leaving the name box runs search(), and
 * chooseCurrent() stores the code that choose() returns.
 */
#include "payroll/screens/姓名搜尋.h"

#include "payroll/rules/employees.h"

namespace qorin::payroll {

姓名搜尋::姓名搜尋(Context& context)
    : Form(context, {.caption = "員工姓名搜尋", .variables = {C("姓名", 10)}}),
      list_(new Grid(*this, nameMatches(), {"姓名", "員工代號", "部門", "職稱", {"離職", "已離職"}})) {
  list_->onActivate = list_->keys[Qt::Key_Return] = list_->keys[Qt::Key_Enter] = [this] { chooseCurrent(); };
  content({{box("姓名:", "姓名").onLeave([this] { return search(); })},
           {list_},
           {caption("滑鼠點兩下或按 Enter: 選定      Esc: 不選退出")}});
}

bool 姓名搜尋::search() {
  RowSet matches = employeesNamed(database(), vars().text("姓名").trimmed());
  if (matches.isEmpty()) return refuse("無此員工姓名");
  list_->setRows(std::move(matches));
  list_->setPosition(0, "姓名");
  // A single match is taken at once and closes the dialog; with several, the list gets the focus.
  list_->rows().size() == 1 ? chooseCurrent() : list_->takeFocus();
  return true;
}

void 姓名搜尋::chooseCurrent() {
  // Without a current row chosen_ keeps its value, though the dialog is still accepted.
  if (const Row* match = list_->current()) chosen_ = match->text("員工代號");
  accept();
}

}  // namespace qorin::payroll
