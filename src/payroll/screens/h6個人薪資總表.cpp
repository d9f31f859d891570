/*
 * Prints a personal pay summary for a range of months within one year.
 */
#include "payroll/screens/h6個人薪資總表.h"

#include "payroll/reports/payprints.h"

namespace qorin::payroll {

h6個人薪資總表::h6個人薪資總表(Context& context)
    : PeriodForm(context, {.caption = "個人薪資總表", .variables = {N("迄月", 2)}}) {
  // Starts with January up to the current month: opened in May, the range is 1 to 5. 月份 holds the
  // first month and 迄月 the last.
  vars().set({{"月份", 1}, {"迄月", today().month()}});
  const auto printSummary = [this] {
    if (isComplete({"年度", "月份", "迄月"}, "區間輸入不齊全!"))
      print([&] { return personalSummary(database(), month(), vars().integer("迄月"), selection()); });
  };
  content(
      {{yearBox("區間:"), caption("年"), monthBox(""), caption("月~"), monthBox("", "迄月"), caption("月")},
       companyRow(),
       codeRangeRow("員工編號:"),
       {caption("* 公司、員工編號空白代表全部 *")}});
  buttons({button("列印(&P)", printSummary), cancelButton()});
}

}  // namespace qorin::payroll
