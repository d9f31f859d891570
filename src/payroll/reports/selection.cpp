/*
 * Supplies the filters, joins and layout pieces that the payroll prints share. A selection yields
 * both the condition for the query and the text that describes it on the page, while the joins add
 * names to rows that hold only codes.
 */
#include "payroll/reports/selection.h"

namespace qorin::payroll {

using namespace report;

Condition Selection::rows() const {
  // A blank upper limit has to drop out, since no filled code is `<=` an empty one; a blank lower
  // limit can stay.
  const Condition upTo = toCode.isEmpty() ? Condition() : field("員工代號") <= toCode;
  return field("公司編號").isOrAll(company) && field("員工代號") >= fromCode && upTo;
}

QStringList Selection::printed() const {
  QStringList parts = {"公司別: " + orAll(company)};
  if (!fromCode.isEmpty() || !toCode.isEmpty()) parts << "員工代號: " + range(fromCode, toCode);
  return parts;
}

RowSet withCompanyNames(Database& database, const RowSet& rows) {
  Related companies(database, "own");
  return rows.extended(database.table("own").only({"公司名稱"}), [&](Row& row) {
    row.set("公司名稱", companies({row["公司編號"]})["公司名稱"]);
  });
}

RowSet withEmployees(Database& database, const RowSet& records, const Names& fields) {
  Related employees(database, "emp");
  RowSet joined(records.table().fields() + database.table("emp").only(fields));
  for (const Row& record : records) {
    const Row& employee = employees({record["員工代號"]});
    // An id of 0 means that no employee was found.
    if (employee.id() == 0) continue;
    Row& row = joined.append(record);
    for (const Name& name : fields) row.set(name, employee[name]);
  }
  return joined;
}

// Falls back to the code, so a company without a name still has a heading.
QString companyName(const Row& row) { return row.text(row.isBlank("公司名稱") ? "公司編號" : "公司名稱"); }

Group byCompany() { return {.by = {"公司編號"}, .total = "合計", .newPage = true}; }

Line labelled(const std::vector<std::pair<QString, QString>>& entries) {
  std::vector<Cell> cells;
  for (const auto& [caption, content] : entries)
    cells.insert(cells.end(), {label(caption, 2), text(content, 3)});
  return boxes(cells);
}

Lines cutLine() {
  Cell dashes = text(QString("- ").repeated(120)).centred();
  dashes.wraps = false;
  return {gap(4), plain({dashes}), gap(2)};
}

}  // namespace qorin::payroll
