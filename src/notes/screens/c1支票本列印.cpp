/*
 * Prints the check books that are used up or those that are not; no period is asked for.
 */
#include "notes/screens/c1支票本列印.h"

#include "notes/reports/lists.h"

namespace qorin::notes {

c1支票本列印::c1支票本列印(Context& context)
    : ListForm(context, {.caption = "支票本列印", .variables = {N("opt", 1)}}) {
  vars().set("opt", 1);
  content({{options("", "opt", {"已用訖", "未用訖"})}});
  printButtons([this] {
    // The first caption is option 1, so reordering the captions would swap the lists.
    const bool usedUp = vars().integer("opt") == 1;
    fnprint(chkop(usedUp), [&] { return checkBooks(database(), usedUp); });
  });
}

}  // namespace qorin::notes
