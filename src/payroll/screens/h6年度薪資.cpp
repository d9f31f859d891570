/*
 * Prints a year's pay list by company. Only the year must be filled in, and month() is used just
 * for its year.
 */
#include "payroll/screens/h6年度薪資.h"

#include "payroll/reports/payprints.h"

namespace qorin::payroll {

h6年度薪資::h6年度薪資(Context& context) : PeriodForm(context, {.caption = "年度員工薪資一覽表"}) {
  const auto printList = [this] {
    if (isComplete({"年度"})) print([&] { return yearlyPayList(database(), month().年度, company()); });
  };
  content({{yearBox()}, companyRow("承辦公司:")});
  buttons({button("列印(&P)", printList), cancelButton()});
}

}  // namespace qorin::payroll
