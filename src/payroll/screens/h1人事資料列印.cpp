/*
 * Asks for a company, a date range and a range of employee codes, and prints one of three staff
 * lists.
 */
#include "payroll/screens/h1人事資料列印.h"

#include "payroll/reports/staffprints.h"

namespace qorin::payroll {

h1人事資料列印::h1人事資料列印(Context& context)
    : PeriodForm(context, {.caption = "人事資料列印", .variables = {D("起日"), D("迄日")}}) {
  // The range starts as the last 30 days: opened on 31 March, it runs from 1 March to 31 March.
  vars().set({{"起日", today().plusDays(-30)}, {"迄日", today()}});
  content({companyRow("公司別:", "*空白代表全部"),
           {box("到職/離職日期:", "起日"), caption("~"), box("", "迄日")},
           codeRangeRow("員工代號:")});
  // Wraps either dated report in a handler. The dates are read when the button is pressed, not
  // here.
  const auto printing = [this](auto list) {
    return [=, this] {
      print([&] { return list(database(), selection(), vars().date("起日"), vars().date("迄日")); });
    };
  };
  buttons({button("公司全體員工基本資料(&S)",
                  [this] { print([&] { return personnelList(database(), selection()); }); }),
           button("新進員工資料(&N)", printing(newEmployees)),
           button("離職員工資料(&O)", printing(departedEmployees)), cancelButton()});
}

}  // namespace qorin::payroll
