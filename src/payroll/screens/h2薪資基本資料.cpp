/*
 * Edits the salary and insurance fields of employees who already have a row in emp; the commands
 * for new and delete are cleared. The fixed slots are read once, and that one set gives the salary
 * boxes, the browse columns and the calculation in compute(), so the three agree while the screen
 * is open.
 */
#include "payroll/screens/h2薪資基本資料.h"

#include "masterdata/rules/masters.h"
#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"
#include "payroll/rules/salary.h"
#include "payroll/screens/h2薪資資料列印.h"
#include "payroll/screens/rights.h"

namespace qorin::payroll {

h2薪資基本資料::h2薪資基本資料(Context& context)
    : EmployeeForm(
          context,
          {.caption = "薪資基本資料",
           .dbf = "emp",
           .key = {"員工代號"},
           .使用權限系統編碼 = kSalaryDataRight,
           .cviews = "家屬view",
           .newWhenEmpty = false,
           .variables = {C("員工代號", 6).upper()},
           .closeBox = false}),
      subjcalc_(readSlots(database(), SlotGroup::Fixed)) {
  // With this off, typing another code asks about unsaved edits instead of dropping them.
  searchDropsEdits = false;
  content({{codeSearchBox(), shown("姓名:", "姓名"), nameSearchButton(), writeAtOnceTick()}});
  editPage("薪資基本資料", salaryData());
  editPage("薪資勞健保資料", insuranceData());
  browsePage(
      "瀏覽",
      withSlotColumns(
          {"員工代號", "姓名", "身份證字號", "到職日期", "離職日期", "薪資帳號", "申報薪資", "扶養人數",
           "固定稅款", "投保金額", "眷屬投保人數", "勞保加保日", "勞保退保日", "勞保費", "健保加保日",
           "健保退保日", "健保費", "薪別"},
          subjcalc_));
  bar().cmdNew = bar().cmdDelete = {};
  bar().cmdPrint = {"列印(&P)", [this] { h2薪資資料列印(this->context()).exec(); }};
}

Rows h2薪資基本資料::salaryData() {
  std::vector<Item> slotBoxes;
  for (const Slot& slot : subjcalc_) slotBoxes.push_back(slotBox(slot, "保留"));
  const auto lookUpTax = [this] { 計算稅款(database(), row()); };
  // Needs the bank code as well as the account. The bank box therefore comes first and passes the
  // focus on to 薪資帳號.
  const auto checkAccount = [this] {
    return masterdata::checkHomeAccount(row().text("付款行庫"), row().text("薪資帳號"));
  };
  const Rows taxAndAccount = {
      {box("扶養人數:", "扶養人數").between(0, 99), box("申報薪資:", "申報薪資")},
      {box("固定稅款:", "固定稅款"),
       button("帶出薪資所得稅", lookUpTax).writes().noTab().enabledWhen([this] { return hasRow(); })},
      {combo("薪別:", "薪別").offering(QStringList{kMonthlyWage, kDailyWage}).onEnter([this] {
        assumeMonthlyWage();
      })},
      {box("銀行代號:", "付款行庫")
           .lookup(masterdata::helpbanks(*this))
           .nextfocus("薪資帳號")
           .onLeave([this] { warnOfOtherBank(); }),
       masterdata::branchNameBox(*this, "銀行名稱:", row(), "付款行庫")},
      {box("薪資帳號:", "薪資帳號").onLeave(checkAccount)}};
  // These captions only describe the formula, so they must be changed along with the calculation.
  // By them, taxable items of 1,200 a day give a declared salary of 36,000.
  const Rows automatic = {
      {check("自動計算申報薪資", "自動計算").noTab()},
      {caption("申報薪資自動計算公式如下:")},
      {caption("月薪: 申報薪資=所有應稅科目總和")},
      {caption("日薪: 申報薪資=所有應稅科目總和乘以30")}};
  return {{group("固定薪資", inColumns(slotBoxes, 4))}, {group("", taxAndAccount), group("", automatic)}};
}

Rows h2薪資基本資料::insuranceData() {
  // kind is both the group's title and the start of its field names: 勞保 gives 勞保費, 勞保加保日 and
  // 勞保退保日.
  const auto insurance = [](const QString& kind) {
    return group(kind, {{box(kind + "費:", kind + "費")},
                        {box("加保日:", kind + "加保日")},
                        {box("退保日:", kind + "退保日")}});
  };
  grid1* dependants = dependantsGrid(
      {combo("稱謂", "稱謂").offering("c_family", "代號", "名稱").byDescription().width(7),
       box("出生日期", "出生日期")});
  return {{box("投保金額:", "投保金額"), box("眷屬投保人數:", "眷屬投保人數").between(0, 99)},
          {insurance("勞保"), insurance("健保")},
          {Item(dependants).noTab()},
          {caption("F4.項次刪除")}};
}

void h2薪資基本資料::compute() { computeSalary(database(), row(), subjcalc_); }

void h2薪資基本資料::assumeMonthlyWage() {
  // Entering the combo fills in only a blank 薪別; a choice already made stays. The refresh lets the
  // box show a value that was set behind it.
  if (row().isBlank("薪別")) row().set("薪別", kMonthlyWage);
  refresh();
}

void h2薪資基本資料::warnOfOtherBank() {
  // This only warns: it returns nothing, so it cannot refuse the entry. A blank bank code gives no
  // message.
  if (!row().isBlank("付款行庫") && !schema::isHomeBranch(row().text("付款行庫")))
    boxwow("轉帳作業只有岱沐商銀帳號有效");
}

void h2薪資基本資料::closed() {
  // The flag is set in beforesave(), so a save that fails after that point still leads to a
  // rebuild here.
  if (touched_) masterdata::rebuildPartners(database(), masterdata::PartnerIndex::EmployeeAccounts);
}

}  // namespace qorin::payroll
