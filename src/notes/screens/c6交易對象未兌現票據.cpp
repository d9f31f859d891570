/*
 * Prints uncashed notes by partner up to a last due date, for issued notes, received notes or
 * both.
 */
#include "notes/screens/c6交易對象未兌現票據.h"

#include "notes/reports/lists.h"

namespace qorin::notes {

c6交易對象未兌現票據::c6交易對象未兌現票據(Context& context)
    : ListForm(context, {.caption = "依交易對象列印未兌現票據",
                         .variables = {L("應付票"), L("應收票")},
                         .setcentury = true}) {
  vars().set({{"應付票", true}, {"應收票", true}});
  // Just the end of the period gets a box, as the list has no first date.
  content(
      {{box("最後票據到期日:", "to")}, {check("未兌現應付票", "應付票"), check("未兌現應收票", "應收票")}});
  printButtons([this] {
    // The flag for issued notes comes first, so swapping the two would list the wrong kind.
    const NoteKinds kinds{vars().flag("應付票"), vars().flag("應收票")};
    fnprint(rptulist(period().to, kinds), [&] { return uncashedByPartner(database(), period().to, kinds); });
  });
}

}  // namespace qorin::notes
