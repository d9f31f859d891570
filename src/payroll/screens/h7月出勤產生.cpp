/*
 * Asks for a year and month and generates the attendance of that month; the dialog is accepted
 * only after the generation has returned.
 */
#include "payroll/screens/h7月出勤產生.h"

#include "payroll/rules/attendance.h"
#include "payroll/screens/rights.h"

namespace qorin::payroll {

h7月出勤產生::h7月出勤產生(Context& context)
    : PeriodForm(context, {.caption = "新增當月員工月出勤資料", .使用權限系統編碼 = kPayRight}) {
  const auto generate = [this] {
    generateAttendance(database(), month());
    accept();
  };
  content({{yearBox()}, {monthBox()}});
  buttons({okButton(generate).writes(), cancelButton()});
}

}  // namespace qorin::payroll
