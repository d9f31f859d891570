/*
 * Holds the variables that the selection dialogs share and builds the boxes bound to them. A
 * derived dialog places the boxes it needs, and variables without a box keep their starting
 * values. month() and dates() read the variables anew at each call, so the checks and the print
 * actions see what was typed last.
 */
#include "billing/screens/selectiondialog.h"

#include "masterdata/screens/lookups.h"

namespace qorin::billing {

SelectionDialog::SelectionDialog(Context& context, const Side& side, const QString& caption, int right)
    : Form(context,
           {.caption = caption,
            .使用權限系統編碼 = right,
            .variables = {N("年度", 4).plain(), N("月份", 2), C("承辦公司", 2).upper(), C("對象", 6),
                          D("起日"), D("迄日")}}),
      side_(side) {
  // The year is counted in the ROC calendar, 1911 behind the Gregorian one: 2024 becomes 113.
  vars().set({{"年度", today().rocYear()}, {"月份", today().month()}, {"起日", today()}, {"迄日", today()}});
  setMinimumWidth(340);
}

std::vector<Item> SelectionDialog::monthItems() {
  // The month's handler passes the result of its check on to the box, while the year's shows the
  // message and drops the result.
  return {box("帳單年月:", "年度").onLeave([this] { checkYear(); }), caption("年"),
          box("", "月份").onLeave([this] { return checkMonth(); }), caption("月")};
}

std::vector<Item> SelectionDialog::companyItems(bool typed) {
  const Item list = masterdata::companyList("承辦公司:", "承辦公司").withBlank().width(6);
  return {typed ? list.editable() : list,
          relativefield(
              "", "own", [this] { return vars().values({"承辦公司"}); }, "公司簡稱")};
}

std::vector<Item> SelectionDialog::partnerItems() {
  return {
      combo(labelOf(side_.partnerCode), "對象")
          .offering(side_.partners, side_.partnerCode, "簡稱")
          .withBlank(),
      relativefield(
          "", side_.partners, [this] { return vars().values({"對象"}); }, "簡稱")
          .width(16)};
}

void SelectionDialog::printButtons(Action print) {
  buttons({button("列印(&P)", std::move(print)), cancelButton()});
}

BillMonth SelectionDialog::month() const {
  return {vars().integer("年度"), vars().integer("月份"), vars().text("承辦公司")};
}

Period SelectionDialog::dates() const { return {vars().date("起日"), vars().date("迄日")}; }

// A year of 0 is taken as blank.
bool SelectionDialog::checkYear() const { return month().year != 0 || refuse("年度不可空白"); }

bool SelectionDialog::checkMonth() const {
  return (month().month >= 1 && month().month <= 12) || refuse("月份錯誤");
}

}  // namespace qorin::billing
