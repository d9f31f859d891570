/*
 * Fills a table in batches within one transaction, and pads numbers with leading zeros for use as
 * codes.
 */
#include "rows.h"

namespace qorin::bench {

void populate(Database& database, const Name& table, int count, const std::function<void(Row&, int)>& make) {
  constexpr int kBatch = 5'000;
  Transaction transaction(database);
  RowSet rows(database.table(table));
  for (int number = 1; number <= count; ++number) {
    make(rows.append(), number);
    // The last batch may be short: 12,000 rows are inserted after numbers 5,000, 10,000 and
    // 12,000.
    if (number % kBatch != 0 && number != count) continue;
    database.insertAll(table, rows);
    rows.clear();
  }
  transaction.commit();
}

QString padded(int number, int width) { return QString::number(number).rightJustified(width, u'0'); }

}  // namespace qorin::bench
