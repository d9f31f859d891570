/*
 * Asks which pay run to generate, for which company, and whether to carry over the fixed salary
 * data. Nothing is generated here: ask() only returns the choices.
 */
#include "payroll/screens/h4月薪產生.h"

#include "payroll/screens/rights.h"

namespace qorin::payroll {

h4月薪產生::h4月薪產生(Context& context)
    : PeriodForm(
          context,
          {.caption = "新增當月員工薪資資料", .使用權限系統編碼 = kPayRight, .variables = {L("carry")}}) {
  vars().set("carry", true);
  const auto confirm = [this] {
    // Checked before accept(), which ends the dialog and lets ask() hand the month on.
    month().check();
    accept();
  };
  content({{yearBox()}, {monthBox()}, {runBox()}, companyRow(), {check("自動帶入固定薪資資料", "carry")}});
  buttons({okButton(confirm).writes(), cancelButton()});
}

std::optional<Generation> h4月薪產生::ask() {
  if (!exec()) return std::nullopt;
  return Generation{payRun(), company(), vars().flag("carry")};
}

}  // namespace qorin::payroll
