/*
 * Locks or unlocks a whole pay run. The boxes start with the run passed in, but the handlers act
 * on what payRun() gives when a button is pressed.
 */
#include "payroll/screens/h4資料鎖定.h"

#include "payroll/rules/payruns.h"
#include "payroll/screens/rights.h"

namespace qorin::payroll {

h4資料鎖定::h4資料鎖定(Context& context, const PayRun& run)
    : PeriodForm(context, {.caption = "薪資資料鎖定", .使用權限系統編碼 = kPayRight}) {
  vars().set({{"年度", run.month.年度}, {"月份", run.month.月份}, {"發薪序次", run.發薪序次.toInt()}});
  // locked is copied into the handler, which runs long after this call.
  const auto marking = [this](bool locked) {
    return [=, this] {
      lockRun(database(), payRun(), locked);
      accept();
    };
  };
  content({{yearBox()}, {monthBox()}, {runBox("發薪序次:")}});
  buttons({button("鎖定(&L)", marking(true)).writes(), button("解鎖(&U)", marking(false)).writes(),
           cancelButton()});
}

}  // namespace qorin::payroll
