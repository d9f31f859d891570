/*
 * Adds, copies and removes layout rows in `chkfmt`, each change in a transaction of its own.
 */
#include "notes/rules/checklayouts.h"

#include "schema/chkprint.h"

namespace qorin::notes {
namespace {

constexpr int kUsualFontSize = 12;

Query rowsOf(Database& checks, const Sheet& sheet) {
  return checks.from("chkfmt").where(keyIs({"格式名稱", "sheetno"}, {sheet.layout, sheet.sheetno}));
}

}  // namespace

void generateLayout(Database& checks, const QString& layout) {
  Transaction transaction(checks);
  for (int position = 0; const Field& item : checks.table("chkdata").fields()) {
    // Counted before the check, so itemno is the field's place in chkdata: if the first and third
    // fields have rows already, the second still gets 2.
    ++position;
    if (checks.find("chkfmt", {layout, item.name.text()})) continue;
    checks.insert(
        "chkfmt",
        {{"格式名稱", layout},
         {"dataitem", item.name.text()},
         {"itemno", position},
         {"fontname", schema::chkprint::kUsualFont},
         {"fontsize", kUsualFontSize}});
  }
  transaction.commit();
}

void deleteSheet(Database& checks, const Sheet& sheet) {
  Transaction transaction(checks);
  rowsOf(checks, sheet).remove();
  transaction.commit();
}

void pasteSheet(Database& checks, const Sheet& source, const Sheet& target) {
  // Pasting a sheet onto itself would double each of its rows.
  if (source == target) throw Refusal("本身不可貼在本身");
  Transaction transaction(checks);
  // The source rows are read in full first; only these copies are readdressed, and the source
  // stays as it is.
  RowSet copies = rowsOf(checks, source).orderBy({"itemno"}).all();
  for (Row& copy : copies) copy.set({{"格式名稱", target.layout}, {"sheetno", target.sheetno}});
  checks.insertAll("chkfmt", copies);
  transaction.commit();
}

Row duplicateLayoutRow(Database& checks, const Row& row) {
  Transaction transaction(checks);
  Row copy = checks.insert(row);
  transaction.commit();
  return copy;
}

}  // namespace qorin::notes
