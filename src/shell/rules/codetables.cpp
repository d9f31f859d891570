/*
 * Holds the fixed list of code tables and works on whichever table it is given, finding blank and
 * repeated codes through the table's first field.
 */
#include "shell/rules/codetables.h"

namespace qorin {

const Names& codeTables() {
  static const Names names = {"c_unit", "c_bank", "c_dept", "c_edu", "c_family"};
  return names;
}

Name codeTableOf(const Row& entry) {
  const QString named = entry.text("代碼檔").trimmed();
  // In lower case, as the list is, so C_BANK opens c_bank; the refusal shows the name as typed.
  const Name table = named.toLower();
  if (std::ranges::count(codeTables(), table) == 0) throw Refusal("「" + named + "」不是代碼檔，無法開啟.");
  return table;
}

void deleteBlankCodes(Database& database, const Name& table) {
  const Query blanks = database.from(table).where(field(codeField(database.table(table))).isBlank());
  if (!blanks.exists()) return;
  Transaction transaction(database);
  blanks.remove();
  transaction.commit();
}

logerror duplicateCodes(Database& database, const Name& table) {
  const Name& code = codeField(database.table(table));
  logerror errors;
  QHash<QString, int> counts;
  for (const Row& row : database.from(table).orderBy({code}).all()) {
    // Logged when a count reaches two and not again, so a code in four rows gives one message.
    if (++counts[row.text(code)] == 2) errors.log(code.text() + u'=' + row.text(code) + " 重覆");
  }
  return errors;
}

report::Report codeReport(const Table& table, const QString& tbname) {
  report::Report listing = {.name = "codeman", .title = tbname + "代碼表"};
  for (const Field& each : table.fields()) listing.columns.emplace_back(each.name.text(), each.name);
  return listing;
}

}  // namespace qorin
