/*
 * Prints one of two transfer lists, daily or summary, for a date range and a memo. Both buttons
 * share one lambda that pairs a report layout with the function fetching its rows.
 */
#include "bankops/screens/g3轉帳印表.h"

#include "bankops/reports/transferlists.h"
#include "masterdata/screens/lookups.h"

namespace qorin::bankops {

g3轉帳印表::g3轉帳印表(Context& context)
    : Form(context,
           {.caption = "轉帳印表", .variables = {D("start"), D("end"), C("summary", 8)}, .closeBox = false}) {
  vars().set({{"start", today()}, {"end", today()}});
  // The boxes are read when the button is pressed, so heading and rows get the same selection.
  const auto printing = [this](auto report, auto rows) {
    return [=, this] {
      const TransferSelection selection{{vars().date("start"), vars().date("end")}, vars().text("summary")};
      fnprint(report(selection), [&] { return rows(database(), osystem(), selection); });
    };
  };
  content({
      {group("轉帳日期:", {{box("自:", "start"), box("至:", "end")}})},
      {box("摘要:", "summary").lookup(masterdata::help摘要(*this)).nextfocus("日報表"),
       caption("* 摘要空白代表全部 *")},
  });
  buttons({button("日報表(&P)", printing(medias, mediasRows)).id("日報表"),
           button("彙總表(&P)", printing(mediasum, mediasumRows)), cancelButton()});
}

}  // namespace qorin::bankops
