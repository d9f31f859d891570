/*
 * Prints the attendance list of one month. The company may stay blank, so only year and month are
 * checked before the list is gathered.
 */
#include "payroll/screens/h7月出勤印表.h"

#include "payroll/reports/staffprints.h"

namespace qorin::payroll {

h7月出勤印表::h7月出勤印表(Context& context) : PeriodForm(context, {.caption = "員工月出勤列印"}) {
  const auto printList = [this] {
    if (isComplete({"年度", "月份"})) print([&] { return attendanceList(database(), month(), company()); });
  };
  content({{yearBox()}, {monthBox()}, companyRow("公司別:", "*公司別空白代表全部")});
  buttons({button("月出勤報表", printList), cancelButton()});
}

}  // namespace qorin::payroll
