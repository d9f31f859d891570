/*
 * Prints the discount application for the notes in a range of collection dates, with the company's
 * details and the number of copies set by kApplicationCopies.
 */
#include "notes/screens/票貼申請單一覽.h"

#include "notes/reports/collection.h"
#include "notes/rules/collection.h"

namespace qorin::notes {

票貼申請單一覽::票貼申請單一覽(Context& context) : ListForm(context, {.caption = "票貼申請書"}) {
  content({periodRow("託收日期區間:")});
  printButtons([this] {
    fnprint(
        票貼申請書沐銀(osystem().company),
        [&] { return discountedNotes(database(), period().from, period().to); }, kApplicationCopies);
  });
}

}  // namespace qorin::notes
