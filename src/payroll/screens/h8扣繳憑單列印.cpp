/*
 * Prints the certificates of one year and company whose numbers lie in a given range.
 */
#include "payroll/screens/h8扣繳憑單列印.h"

#include "payroll/reports/certificateprint.h"

namespace qorin::payroll {

h8扣繳憑單列印::h8扣繳憑單列印(Context& context)
    : PeriodForm(
          context, {.caption = "扣繳憑單列印", .variables = {C("first", 7).upper(), C("last", 7).upper()}}) {
  // Replaces the current year set by PeriodForm with the one before: in ROC year 114 the box
  // starts at 113. The numbers start at the full seven-digit range.
  vars().set({{"年度", today().rocYear() - 1}, {"first", "0000000"}, {"last", "9999999"}});
  const auto printCertificates = [this] {
    print([&] {
      return certificatePrint(
          database(), {month().年度, company()}, vars().text("first"), vars().text("last"));
    });
  };
  content({{yearBox("所得給付年度")},
           companyRow("公司編號"),
           {box("製單起始號碼", "first")},
           {box("製單終止號碼", "last")}});
  buttons({button("列印(&P)", printCertificates), cancelButton("關閉(&C)")});
}

}  // namespace qorin::payroll
