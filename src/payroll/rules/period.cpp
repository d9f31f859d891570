/*
 * Refuses a year below 1 or a month outside 1 to 12 before giving the month's first day.
 */
#include "payroll/rules/period.h"

#include "shell/rules/system.h"

namespace qorin::payroll {

void Month::check() const {
  if (年度 < 1 || 月份 < 1 || 月份 > 12) throw Refusal("年度或月份資料錯誤");
}

Date Month::day1() const {
  check();
  return System::qorinday(年度, 月份);
}

}  // namespace qorin::payroll
