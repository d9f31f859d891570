/*
 * Prints a summary of the notes due in a period, either uncashed or cashed.
 */
#include "notes/screens/b6票據彙總表.h"

#include "notes/reports/lists.h"

namespace qorin::notes {

b6票據彙總表::b6票據彙總表(Context& context)
    : ListForm(context, {.caption = "票據彙總表", .variables = {N("opt", 1)}}) {
  // ListForm has already set both dates to today; moving the end makes a screen opened on 15 March
  // run to 15 April.
  vars().set({{"to", today().plusMonths(1)}, {"opt", int(Cashing::Uncashed)}});
  content({periodRow("票據到期日區間:"), {options("", "opt", {"未兌現票據彙總表", "已兌現票據彙總表"})}});
  printButtons([this] {
    // The option's number is cast straight to Cashing, so the order of the captions must follow
    // the enum's values.
    const auto cashing = Cashing(vars().integer("opt"));
    fnprint(summaryReport(period(), cashing), [&] { return noteSummary(database(), period(), cashing); });
  });
}

}  // namespace qorin::notes
