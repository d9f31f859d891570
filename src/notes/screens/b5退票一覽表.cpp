/*
 * Asks for a range of due dates and prints the bounced notes for it, reading the period when
 * printing is requested.
 */
#include "notes/screens/b5退票一覽表.h"

#include "notes/reports/lists.h"

namespace qorin::notes {

b5退票一覽表::b5退票一覽表(Context& context) : ListForm(context, {.caption = "退票一覽表"}) {
  content({periodRow("票到期日區間:")});
  printButtons([this] { fnprint(退票一覽表(period()), [&] { return bouncedNotes(database(), period()); }); });
}

}  // namespace qorin::notes
