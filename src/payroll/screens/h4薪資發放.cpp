/*
 * Shows and edits the pay records in salmon, one for each employee in a pay run. The slots read at
 * opening shape the boxes and browse columns and are passed to the calculation and to the
 * generation of a run. New rows come from generating a run, and deleting covers one record or the
 * whole run. Transfer and locking happen in dialogs of their own, after which revert() brings the
 * screen back in line with the database.
 */
#include "payroll/screens/h4薪資發放.h"

#include "masterdata/screens/lookups.h"
#include "payroll/rules/pay.h"
#include "payroll/screens/deletionchoice.h"
#include "payroll/screens/h4月薪產生.h"
#include "payroll/screens/h4薪資印表.h"
#include "payroll/screens/h4薪資轉帳.h"
#include "payroll/screens/h4資料鎖定.h"
#include "payroll/screens/rights.h"

namespace qorin::payroll {

h4薪資發放::h4薪資發放(Context& context)
    : EmployeeForm(
          context,
          {.caption = "薪資發放",
           .dbf = "salmon",
           .key = schema::table("salmon").key(),
           .使用權限系統編碼 = kPayRight,
           .newWhenEmpty = false,
           .lockpages = false,
           .variables = schema::table("salmon").only(schema::table("salmon").key())}),
      slots_(readSlots(database())) {
  // forcesave() reads this flag, so the screen starts with it on.
  vars().set("forcesave", true);
  content(heading());
  editPage("薪資", amounts());
  browsePage(
      "薪資瀏覽",
      withSlotColumns(
          {"年度", "月份", "發薪序次", "員工代號", relatedColumn("姓名", "emp", {"員工代號"}, "姓名"),
           "加班費", "全勤獎金", "勞保費", "健保費", "固定稅額", "非固定稅額", "所得稅", "應領總額",
           "扣款總額", "實付薪資"},
          slots_));
  onPrint([this] { h4薪資印表(this->context()).exec(); });
}

Rows h4薪資發放::heading() {
  const Rows key = {{box("年度:", "年度"), box("月份:", "月份"), box("發薪次:", "發薪序次"), codeSearchBox(),
                     related("姓名:", "emp", {"員工代號"}, "姓名"), nameSearchButton(), writeAtOnceTick()}};
  const Rows place = {
      {figure(box("公司", "公司編號")).noTab(), related("", "own", {"公司編號"}, "公司名稱"),
       figure(box("部門", "部門")).inputMethod(false).noTab(), related("", "c_dept", {"部門"}, "部門名稱"),
       button("薪資轉帳(&W)", [this] { transfer(); }).writes().noTab(),
       button("資料鎖定(&K)", [this] { lock(); }).writes().noTab().enabledWhen([this] { return hasRow(); })}};
  return {{group("", key)}, {group("", place)}};
}

Item h4薪資發放::slotGroup(const QString& title, SlotGroup which, int columns) {
  std::vector<Item> boxes;
  for (const Slot& slot : slots_) {
    if (slot.group == which) boxes.push_back(slotBox(slot, "保留:"));
  }
  // These amounts have fields of their own and are not slots, so the loop above misses them. They
  // are added to the group they count in; the fixed group has none.
  const Names unslotted =
      which == SlotGroup::Addition ? Names{"加班費", "全勤獎金"}
      : which == SlotGroup::Deduction
          ? Names{"勞保費", "健保費"}
          : Names{};
  for (const Name& name : unslotted) boxes.push_back(figure(masterdata::textemp(labelOf(name), name)));
  // Shown only, unlike its neighbours, so it cannot be typed over.
  if (which == SlotGroup::Deduction) boxes.push_back(shown("所得稅:", "所得稅"));
  return group(title, inColumns(boxes, columns));
}

Rows h4薪資發放::amounts() {
  // The two setting() boxes are not wrapped in figure(), which is for data of the row itself.
  const Rows tax = {
      {figure(box("固定稅額:", "固定稅額")), figure(box("非固定稅額:", "非固定稅額"))},
      {box("非固定薪資稅率", "非固定薪資稅率").setting().between(0, 9.99_d),
       check("加班費免稅", "加班費免稅").setting().noTab()}};
  const Rows totals = {
      {shown("應領總額:", "應領總額"), shown("扣款總額:", "扣款總額")},
      {shown("實付薪資:", "實付薪資"), shown("轉帳編號", "轉帳編號"), shown("已鎖定", "資料鎖定")}};
  return {{slotGroup("固定薪資", SlotGroup::Fixed, 2), slotGroup("加項", SlotGroup::Addition, 1),
           slotGroup("減項", SlotGroup::Deduction, 1)},
          {group("稅額", tax), group("合計", totals)}};
}

// The rules are read again for each calculation, while the slots stay those read at opening.
void h4薪資發放::compute() { 薪資計算(row(), PayRules::read(database(), slots_)); }

void h4薪資發放::opened() {
  // Seeks the run of the last row before the base class opens the screen, using the run's key and
  // not that row's own. An empty table has no last row, and nothing is sought.
  if (const auto last = rows().last()) seek(PayRun::of(*last).key());
  EmployeeForm::opened();
}

void h4薪資發放::newRow() {
  // Nothing is generated if the user stays on an edited row or cancels the dialog.
  if (!mayLeaveRow()) return;
  const auto generation = h4月薪產生(context()).ask();
  if (!generation) return;
  logerror errors;
  asLongJob([&] { generateRun(database(), *generation, slots_, errors); });
  // showerr() answers true when there were errors, and then seek() is not tried. A run that left
  // no row to go to also ends in revert().
  if (showerr(errors) || !seek(generation->run.key())) revert();
  pageChanged(currentPage());
}

void h4薪資發放::deleteRow() {
  // Needs a stored row. The copy outlives the delete, and showRowBefore() needs it to find the
  // neighbour.
  const Row record = *draft().stored();
  const PayRun run = PayRun::of(record);
  // Deleting a whole run takes a second confirmation; if that is declined, nothing is deleted. In
  // its question namedIn() fills in year and month, which leaves %3 for arg() to replace with the
  // run number.
  const Deletion choice = h4月薪刪除(context(), run);
  if (choice == Deletion::ThisRecord) {
    deleteRecord(database(), record);
    showRowBefore(record);
  } else if (choice == Deletion::WholePeriod &&
             yesno(run.month.namedIn("確定刪除%1年%2月第%3次發薪的所有資料?").arg(run.發薪序次))) {
    deleteRun(database(), run);
    showRow(rows().last());
  }
  pageChanged(currentPage());
}

void h4薪資發放::transfer() {
  // Drops unsaved edits without asking. The second revert() picks up what the transfer did to the
  // stored row.
  revert();
  h4薪資轉帳(context()).exec();
  revert();
}

void h4薪資發放::lock() {
  // The order matters: edits are settled first, then the dialog opens with this row's run, and
  // only an accepted dialog leads to revert(). Cancelling leaves the row as it is.
  if (mayLeaveRow() && h4資料鎖定(context(), PayRun::of(row())).exec()) revert();
}

}  // namespace qorin::payroll
