/*
 * Asks for a range of dates, today to today at first, and prints a daily or a summary list of
 * remittances for it.
 */
#include "bankops/screens/g1匯款印表.h"

#include "bankops/reports/remittancelists.h"

namespace qorin::bankops {

g1匯款印表::g1匯款印表(Context& context)
    : Form(context, {.caption = "匯款印表", .variables = {D("start"), D("end")}, .closeBox = false}) {
  vars().set({{"start", today()}, {"end", today()}});
  // Makes a button's action from a report and its row source. The dates are read when the button
  // is pressed, and heading and rows share that one period.
  const auto printing = [this](auto report, auto rows) {
    return [=, this] {
      const Period period{vars().date("start"), vars().date("end")};
      fnprint(report(period), [&] { return rows(database(), period); });
    };
  };
  content({{group("匯款日期:", {{box("自:", "start"), box("至:", "end")}})}});
  buttons({button("日報表(&D)", printing(rmts, rmtsRows)), button("彙總表(&S)", printing(rmtsum, rmtsumRows)),
           cancelButton()});
}

}  // namespace qorin::bankops
