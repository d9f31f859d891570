/*
 * Matches rowids against a list sent as one JSON array, so the SQL has a single placeholder
 * however many ids there are.
 */
#include "platform/store/rowids.h"

namespace qorin {

Condition isAnyRow(std::span<const qint64> ids) {
  std::string list;
  for (const qint64 id : ids) list.append(list.empty() ? "" : ",").append(std::to_string(id));
  // Ids 3 and 7 give "[3,7]"; no ids give "[]", which passes no row.
  return Condition([array = QString::fromStdString('[' + list + ']')](const Table&, Sql& sql) {
    sql << "rowid IN (SELECT value FROM json_each(?))";
    sql.arguments.emplace_back(array);
  });
}

}  // namespace qorin
