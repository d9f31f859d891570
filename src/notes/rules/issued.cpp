/*
 * Finds one issued note by number and updates many at once, with each bulk update in a transaction
 * of its own.
 */
#include "notes/rules/issued.h"

#include "notes/rules/checkbooks.h"

namespace qorin::notes {

// The lowest number that qualifies comes first, so an exact match wins. With AB05 and AB08 stored,
// AB06 finds AB08.
std::optional<Row> noteFrom(Database& database, const QString& number) {
  return database.from("chko").where(field("票據號碼") >= number).orderBy({"票據號碼"}).first();
}

void cashDueNotes(Database& database, Date until) {
  Transaction transaction(database);
  database.from("chko")
      .where(field("已兌現").isBlank() && field("作廢").isBlank() && field("票到期日") <= until)
      .update({{"已兌現", true}});
  transaction.commit();
}

void markPrinted(Database& database, const RowSet& notes) {
  const Names identity = {"序號", "票據號碼"};
  Transaction transaction(database);
  // Rows are matched by serial and number alone, so a note edited in other fields is still locked.
  for (const Row& note : notes)
    database.from("chko").where(keyIs(identity, note.values(identity))).update({{"已印出", true}});
  transaction.commit();
}

void resetPrinted(Database& database, const QString& from, const QString& to) {
  // Refused before the transaction opens, so nothing has changed by then.
  if (from.left(kSeriesLength) != to.left(kSeriesLength)) throw Refusal("票據起訖號前兩碼字軌必須相同");
  Transaction transaction(database);
  database.from("chko").where(field("票據號碼").between(from, to)).update({{"已印出", false}});
  transaction.commit();
}

}  // namespace qorin::notes
