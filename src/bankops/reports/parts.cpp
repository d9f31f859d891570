/*
 * Supplies the date filter, the trimmed column, the amount conversion and the closing lines that
 * the remittance and transfer lists are put together from.
 */
#include "bankops/reports/parts.h"

#include "shell/rules/routines.h"
#include "shell/rules/system.h"

namespace qorin::bankops {

using namespace report;

Condition within(const Name& dateField, const Period& period) {
  return field(dateField).isSet() && field(dateField).between(period.start, period.end);
}

// The lambda owns the field name, since the column is used after this call has returned.
Column stripped(QString heading, Name field) {
  return {
      std::move(heading), [field = std::move(field)](const Row& row) { return row.text(field).trimmed(); }};
}

RowSet withAmounts(const RowSet& records, const Names& amountFields) {
  // The digits carry no decimal point. A field of 12 is read as 10 whole digits and 2 decimals,
  // and becomes 13 wide to make room for the point.
  Fields fields = Fields{N("序", 8).plain()} + records.table().fields();
  for (Field& each : fields) {
    if (std::ranges::count(amountFields, each.name) > 0) each = N(each.name, each.width + 1, 2);
  }
  RowSet rows(fields);
  for (const Row& record : records) {
    Row& row = rows.append(record);
    // The row is already appended, so the numbers start at 1.
    row.set("序", rows.size());
    for (const Name& name : amountFields)
      row.set(name, decodenum(record.text(name), records.table().field(name).width - 2, 2).value());
  }
  return rows;
}

Lines submissionFoot(const QString& request) {
  return Lines{gap(3), plain({text(request)}), plain({text("此致　" + System().company).bold()})} +
         signatures({"申請人簽章 (原留印鑑)", "銀行主管", "銀行覆核", "銀行經辦"});
}

}  // namespace qorin::bankops
