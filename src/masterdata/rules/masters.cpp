/*
 * Describes the three master tables as data and copies their rows into the partner index `ctrl`. A
 * Master pairs index fields with master fields, so mirroredRows(), mirror() and rebuildPartners()
 * handle any of them without naming a table. A rebuild matches stored partners to master rows by
 * code, updates or adds while it walks the master, and looks for leftovers at the end.
 */
#include "masterdata/rules/masters.h"

namespace qorin::masterdata {
namespace {

// Customers and suppliers share this layout; of the mapped fields, only the address has a
// different name in each table.
Master company(QString kind, Name table, Name code, Name address, Names dependents, int right) {
  return {
      .kind = std::move(kind),
      .table = std::move(table),
      .code = std::move(code),
      .shortName = "簡稱",
      .fields = {{"名稱", "公司全銜"},
                 {"統一編號", "統一編號"},
                 {"行庫代號", "付款行庫"},
                 {"帳號", "付款帳號"},
                 {"郵遞區號", "郵遞區號"},
                 {"連絡地址", std::move(address)}},
      .dependents = std::move(dependents),
      .right = right};
}

// Works on a copy, so the shared master keeps its full list of fields.
Master without(Master master, const Names& indexFields) {
  std::erase_if(master.fields, [&](const Master::Mirrored& each) {
    return std::ranges::count(indexFields, each.inIndex) > 0;
  });
  return master;
}

// The two employee parts each leave out what the other covers. A field left out is not copied by
// mirror(), so a stored partner keeps its value there.
Master mirroredBy(PartnerIndex part) {
  if (part == PartnerIndex::Customers) return customers();
  if (part == PartnerIndex::Suppliers) return suppliers();
  return without(employees(),
                 part == PartnerIndex::Employees ? Names{"行庫代號", "帳號"} : Names{"郵遞區號", "連絡地址"});
}

// Reads just the columns that rebuildPartners() and mirror() use; a further column needed there
// must be added here too.
RowSet mirroredRows(Database& database, const Master& master) {
  Names needed = {master.code};
  for (const Master::Mirrored& each : master.fields) needed.push_back(each.inMaster);
  if (!master.shortName.isEmpty()) needed.push_back(master.shortName);
  return database.from(master.table).only(needed).all();
}

void mirror(const Master& master, const Row& source, Row& partner) {
  for (const auto& [inIndex, inMaster] : master.fields) partner.set(inIndex, source[inMaster]);
  // Runs after the fields are copied, since it tests the name that has just arrived.
  if (partner.isBlank("名稱") && !master.shortName.isEmpty()) partner.set("名稱", source[master.shortName]);
}

}  // namespace

const Master& customers() {
  static const Master master =
      company("客戶", "cus", "客戶編號", "公司地址", {"cusdept", "out", "billsal"}, 2);
  return master;
}

const Master& suppliers() {
  static const Master master = company("廠商", "sup", "廠商編號", "寄帳單地址", {"billpay", "txi"}, 3);
  return master;
}

const Master& employees() {
  static const Master master = {
      .kind = "員工",
      .table = "emp",
      .code = "員工代號",
      .fields = {{"名稱", "姓名"},
                 {"統一編號", "身份證字號"},
                 {"行庫代號", "付款行庫"},
                 {"帳號", "薪資帳號"},
                 {"郵遞區號", "郵遞區號"},
                 {"連絡地址", "連絡地址"}},
      // Withholding certificates keep the code that they were issued under.
      .dependents = {"salmon", "emp1", "timon"},
      .right = 16};
  return master;
}

// The pointer stays valid while the program runs, because it refers to a static inside one of the
// functions above.
const Master* masterOf(const QString& kind) {
  for (const Master* master : {&customers(), &suppliers(), &employees()}) {
    if (master->kind == kind) return master;
  }
  return nullptr;
}

int rightToAdd(const QString& kind) {
  const Master* master = masterOf(kind);
  return master ? master->right : kPartnersRight;
}

void rebuildPartners(Database& database, PartnerIndex part) {
  const Master master = mirroredBy(part);
  Transaction transaction(database);
  const RowSet indexed = database.from("ctrl").where(field("交易對象") == master.kind).all();
  // Holds pointers into `indexed`, which must not change while this map is in use.
  QHash<QString, const Row*> byCode;
  for (const Row& partner : indexed) byCode.insert(partner.text("代號"), &partner);

  QSet<QString> codes;
  RowSet added(indexed.table());
  for (const Row& source : mirroredRows(database, master)) {
    const QString code = source.text(master.code);
    // When the master repeats a code, the first row counts and later ones are passed over.
    if (codes.contains(code)) continue;
    codes.insert(code);
    if (const Row* stored = byCode.value(code)) {
      Row partner = *stored;
      mirror(master, source, partner);
      // Compares the whole row first, so an unchanged partner causes no write.
      if (partner != *stored) database.update(partner);
    } else {
      mirror(master, source, added.append({{"交易對象", master.kind}, {"代號", code}}));
    }
  }
  database.insertAll("ctrl", added);
  for (const Row& partner : indexed) {
    // `codes` is complete only after the loop over the master, so removal must come last: with 01
    // and 02 stored and only 02 in the master, 01 goes.
    if (part != PartnerIndex::EmployeeAccounts && !codes.contains(partner.text("代號")))
      database.from("ctrl").where(isRow(partner)).remove();
  }
  transaction.commit();
}

}  // namespace qorin::masterdata
