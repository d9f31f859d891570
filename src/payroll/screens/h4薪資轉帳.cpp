/*
 * Turns the salaries of a pay run into bank transfers, for one company and department or for all.
 * After the transfer it opens the bank media screen for salaries, and accepts this dialog once
 * that screen returns.
 */
#include "payroll/screens/h4薪資轉帳.h"

#include "bankops/rules/transfers.h"
#include "bankops/screens/g3媒體轉帳作業.h"
#include "payroll/rules/salarytransfer.h"
#include "payroll/screens/rights.h"

namespace qorin::payroll {

h4薪資轉帳::h4薪資轉帳(Context& context)
    : PeriodForm(context, {.caption = "薪資轉帳",
                           .使用權限系統編碼 = kPayRight,
                           .variables = {C("部門", 2), L("overwritedata")},
                           .onlyButtonsClose = true}) {
  vars().set("overwritedata", true);
  // A callable, so that the name beside the combo can follow the department chosen later.
  const auto department = [this] { return vars().values({"部門"}); };
  content(
      {{yearBox()},
       {monthBox()},
       {runBox()},
       companyRow(),
       {combo("部門:", "部門").offering("c_dept", "部門代號", "部門名稱").withBlank(),
        relativefield("", "c_dept", department, "部門名稱")},
       {check("覆蓋原轉帳資料", "overwritedata").noTab()},
       {caption("註:公司或部門空白,代表不予限定")}});
  buttons({button("銀行轉帳(&P)", [this] { transfer(); }).writes(), cancelButton()});
}

void h4薪資轉帳::transfer() {
  logerror errors;
  transferSalaries(
      database(), {payRun(), company(), vars().text("部門"), vars().flag("overwritedata")}, today(), errors);
  // The answer is not used: errors are shown, but the media screen opens all the same.
  showerr(errors);
  bankops::g3媒體轉帳作業(context(), bankops::kSalaryMemo).exec();
  accept();
}

}  // namespace qorin::payroll
