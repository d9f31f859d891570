/*
 * Prints the received notes for a period, which applies either to the date of receipt or to the
 * date of collection as the option says.
 */
#include "notes/screens/b4應收票據一覽表.h"

#include "notes/reports/lists.h"

namespace qorin::notes {

b4應收票據一覽表::b4應收票據一覽表(Context& context)
    : ListForm(context, {.caption = "應收票據一覽表", .variables = {N("opt", 1)}}) {
  vars().set("opt", 1);
  content({{group("期間:", {periodRow("自")})}, {options("", "opt", {"依收票日期", "依託收日期"})}});
  printButtons([this] {
    // The layout and the query take the same date name, so the heading cannot differ from what was
    // selected.
    const Name date = vars().integer("opt") == 1 ? "收票日期" : "託收日期";
    fnprint(chkdayi(date, period()), [&] { return receivedBy(database(), date, period()); });
  });
}

}  // namespace qorin::notes
