/*
 * Asks for a range of issue dates and prints the notes issued in it, reading the period when
 * printing is requested.
 */
#include "notes/screens/c5應付票據一覽表.h"

#include "notes/reports/lists.h"

namespace qorin::notes {

c5應付票據一覽表::c5應付票據一覽表(Context& context) : ListForm(context, {.caption = "應付票據一覽表"}) {
  content({{group("開票日期範圍:", {periodRow("自:")})}});
  printButtons([this] { fnprint(chkdayo(period()), [&] { return issuedIn(database(), period()); }); });
}

}  // namespace qorin::notes
