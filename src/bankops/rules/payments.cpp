/*
 * Holds the steps that work on any table of payments: padding a text to full width, finding
 * partners by name, and adding or deleting rows by number. appendNumbered leaves the transaction
 * to its caller, while deleteNumbered opens and commits its own.
 */
#include "bankops/rules/payments.h"

#include "platform/values/big5.h"

namespace qorin::bankops {

QString fullWidthField(const Row& row, const Name& field) {
  const int at = row.table().indexOf(field);
  return big5::fullWidth(cfix(row.values()[at].text(), row.table().fields()[at].width));
}

Query partnersNamed(Database& database, const QString& kind, const QString& typedName) {
  return database.from("ctrl")
      .where(field("交易對象") == kind && field("名稱").startsWith(big5::halfWidth(typedName).trimmed()))
      .orderBy({"名稱"});
}

std::optional<Row> appendNumbered(
    Database& database, const Name& table, const RowSet& templates, Serial numbers) {
  const Name number = database.table(table).key().front();
  std::optional<Row> last;
  for (const Row& each : templates) {
    Row row = database.blank(table);
    row.take(each);
    // Set after take, so that the new number stands whatever the template brought along.
    row.set(number, numbers.next());
    last = database.insert(std::move(row));
  }
  return last;
}

void deleteNumbered(Database& database, const Query& rows, const QString& startno, const QString& endno) {
  Transaction transaction(database);
  // The range only narrows the given query, whose own conditions still hold.
  rows.where(field(rows.table().key().front()).between(startno, endno)).remove();
  transaction.commit();
}

}  // namespace qorin::bankops
