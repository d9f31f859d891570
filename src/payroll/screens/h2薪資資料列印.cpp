/*
 * Asks for a company, where blank stands for all, and prints the salary data list for it.
 */
#include "payroll/screens/h2薪資資料列印.h"

#include "payroll/reports/staffprints.h"

namespace qorin::payroll {

h2薪資資料列印::h2薪資資料列印(Context& context) : PeriodForm(context, {.caption = "薪資基本資料列印"}) {
  content({companyRow("公司別:", "*空白代表全部")});
  buttons({button("列印(&P)", [this] { print([&] { return salaryDataList(database(), company()); }); }),
           cancelButton()});
}

}  // namespace qorin::payroll
