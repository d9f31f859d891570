/*
 * Prints payslips, the monthly pay list or the staff change application. printButton() wraps each
 * report, so that none is made before year and month are filled in.
 */
#include "payroll/screens/h4薪資印表.h"

#include "payroll/reports/payprints.h"

namespace qorin::payroll {

h4薪資印表::h4薪資印表(Context& context) : PeriodForm(context, {.caption = "員工薪資列印"}) {
  content({{yearBox(), monthBox(), runBox()},
           companyRow("公司別:", "*公司別空白代表全部"),
           {group("員工薪資單範圍:",
                  {{box("起號:", "起號"), box("迄號:", "迄號"), caption("*空白代表不予限定")}})}});
  buttons({printButton("員工薪資單", [this] { return payslips(database(), payRun(), selection()); }),
           printButton("月薪發放清單", [this] { return monthlyPayList(database(), payRun(), company()); }),
           printButton("員工異動申請書", [this] { return application(); }), cancelButton()});
}

Item h4薪資印表::printButton(const QString& caption, std::function<Printout()> make) {
  return button(caption, [this, make = std::move(make)] {
    // make runs inside print(), so a Refusal thrown by application() arises there and not in the
    // button's handler.
    if (isComplete({"年度", "月份"})) print([&] { return make(); });
  });
}

Printout h4薪資印表::application() {
  // A blank company means all of them for the other reports, but this one needs a single company.
  if (company().isEmpty()) throw Refusal("請選擇公司編號!");
  return staffChangeApplication(database(), company(), osystem().company);
}

}  // namespace qorin::payroll
