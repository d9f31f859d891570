/*
 * Keeps the partners in `ctrl` and their master rows in step when partners are added, edited,
 * removed or given a new code, and maintains the list of kinds. masterOf() decides whether a
 * master takes part; for a kind without one, those steps are skipped. masterValues() translates a
 * partner into the master's field names. Refusals are thrown before the commit, so a refused call
 * leaves no partial change.
 */
#include "masterdata/rules/partners.h"

#include "masterdata/rules/masters.h"
#include "platform/values/big5.h"

namespace qorin::masterdata {
namespace {

// These two widths only lay out kind and code in the refusal texts; they do not limit what is
// stored.
constexpr int kKindBytes = 10;
constexpr int kCodeBytes = 6;

struct Mention {
  const char* table;
  const char* kind;
  const char* code;
};

// Tables that name a partner by kind and code together. `ctrl` is one of them, so
// changePartnerCode() renames the partner's own row through this list.
constexpr Mention kMentions[] = {
    {"chki", "付票人類別", "付票人代號"},   {"ctrl", "交易對象", "代號"},
    {"chko", "收票人類別", "收票人代號"},   {"rmts", "收款人類別", "收款人代號"},
    {"rmtset", "收款人類別", "收款人代號"}, {"mediaset", "轉帳人類別", "轉帳人代號"},
    {"medias", "轉帳人類別", "轉帳人代號"},
};

enum class Mirror { Everything, NameAndBank };

// Leaves the query open for the caller to finish with exists(), update() or remove().
Query masterRows(Database& database, const Master& master, const QString& code) {
  return database.from(master.table).where(field(master.code) == code);
}

// False for a kind without a master, so callers need not test for one.
bool masterHolds(Database& database, const QString& kind, const QString& code) {
  const Master* master = masterOf(kind);
  return master && masterRows(database, *master, code).exists();
}

// Another workstation may have removed the kind since it was listed.
void requireStoredKind(Database& database, const QString& kind) {
  requireKind(kind);
  if (!database.find("partner", {kind})) throw Refusal("查無此交易對象別：" + kind);
}

void requireCode(const Row& partner) {
  if (partner.isBlank("代號")) throw Refusal("代號不可空白");
}

Refusal codeTaken(const QString& kind, const QString& code) {
  return Refusal(cfix(kind, kKindBytes) + "(" + code + ")已建檔,代號不可重覆");
}

// The code is among the values, so an update that finds the row by its old code also gives it the
// new one.
Assignments masterValues(Database& database, const Master& master, const Row& partner, Mirror mirror) {
  Assignments values = {{master.code, partner["代號"]}};
  for (const auto& [inIndex, inMaster] : master.fields) {
    // A name may be cut, but a cut account is somebody else's.
    const int width = database.table(master.table).field(inMaster).width;
    // For a field 14 wide, an account of width 14 passes and one of 15 is refused.
    if (inIndex == "帳號" && big5::width(partner.text(inIndex)) > width)
      throw Refusal(QString("%1的%2不可超過 %3 碼").arg(master.kind, inMaster.text()).arg(width));
    const bool isAddress = inIndex == "郵遞區號" || inIndex == "連絡地址";
    // NameAndBank omits the address fields instead of sending blanks, so a master row that already
    // exists keeps its address.
    if (mirror == Mirror::Everything || !isAddress) values.emplace_back(inMaster, partner[inIndex]);
  }
  if (mirror == Mirror::Everything && !master.shortName.isEmpty())
    values.emplace_back(master.shortName, partner["名稱"]);
  return values;
}

// `whenTaken` carries the caller's own wording for a code already in use. The kind and the code
// are checked inside the transaction, ahead of the first write.
Row insertPartner(Database& database, const Row& partner, Mirror mirror, const Refusal& whenTaken) {
  const QString kind = partner.text("交易對象");
  const QString code = partner.text("代號");
  Transaction transaction(database);
  requireStoredKind(database, kind);
  if (findPartner(database, kind, code)) throw whenTaken;
  Row stored = database.insert(partner);
  if (const Master* master = masterOf(kind)) {
    const Assignments values = masterValues(database, *master, partner, mirror);
    // The master may already hold this code without a partner, so an update is tried first and a
    // row is inserted only if none was touched.
    if (masterRows(database, *master, code).update(values) == 0) database.insert(master->table, values);
  }
  transaction.commit();
  return stored;
}

}  // namespace

std::optional<Row> findPartner(Database& database, const QString& kind, const QString& code) {
  return database.find("ctrl", {kind, code});
}

void requireKind(const QString& kind) {
  if (big5::isBlank(kind)) throw Refusal("交易對象別不可空白");
}

Row addPartner(Database& database, const Row& partner) {
  requireCode(partner);
  return insertPartner(
      database, partner, Mirror::Everything, codeTaken(partner.text("交易對象"), partner.text("代號")));
}

Row quickAddPartner(Database& database, const Row& partner) {
  if (partner.isBlank("代號") || partner.isBlank("名稱")) throw Refusal("欄位不可空白");
  return insertPartner(database, partner, Mirror::NameAndBank, Refusal("本代號已建檔"));
}

// Kind and old code come from the row as read, because `edited` may already carry a new code.
Row updatePartner(Database& database, const Row& asRead, const Row& edited) {
  requireCode(edited);
  const QString kind = asRead.text("交易對象");
  const QString oldCode = asRead.text("代號");
  const QString code = edited.text("代號");
  Transaction transaction(database);
  // An unchanged code would find the partner itself, so only a new one is checked. The master is
  // asked too, since it can hold a code that the index lacks.
  if (code != oldCode && (findPartner(database, kind, code) || masterHolds(database, kind, code)))
    throw codeTaken(kind, code);
  database.update(asRead, edited);
  // The master row still has the old code at this point. From 001 to 002, the search uses 001 and
  // the values write 002; if the master has no such row, none is added.
  if (const Master* master = masterOf(kind))
    masterRows(database, *master, oldCode)
        .update(masterValues(database, *master, edited, Mirror::Everything));
  Row stored = database.reread(asRead).value();
  transaction.commit();
  return stored;
}

// Only the partner and its master row go; other tables that name the code keep it.
void deletePartner(Database& database, const Row& asRead) {
  Transaction transaction(database);
  database.remove(asRead);
  if (const Master* master = masterOf(asRead.text("交易對象")))
    masterRows(database, *master, asRead.text("代號")).remove();
  transaction.commit();
}

void changePartnerCode(Database& database, const QString& kind, const QString& oldCode,
                       const QString& newCode) {
  if (big5::isBlank(newCode)) throw Refusal("新交易代號不可空白");
  Transaction transaction(database);
  // The new code must be free in both the index and the master, or the updates below would run two
  // partners together under one code.
  if (findPartner(database, kind, newCode) || masterHolds(database, kind, newCode))
    throw Refusal("新交易代號:" + cfix(newCode, kCodeBytes) + "已存在於系統中, 不可用此號代換");
  if (!findPartner(database, kind, oldCode))
    throw Refusal("舊交易代號:" + cfix(oldCode, kCodeBytes) + "不存在於系統中");
  if (const Master* master = masterOf(kind)) {
    masterRows(database, *master, oldCode).update({{master->code, newCode}});
    // Dependents are matched by code alone, without a kind, unlike the mentions below.
    for (const Name& table : master->dependents)
      database.from(table).where(field(master->code) == oldCode).update({{master->code, newCode}});
  }
  // The kind must match as well, because two kinds can use the same code: renaming customer 001
  // must leave supplier 001 alone.
  for (const Mention& mention : kMentions) {
    database.from(mention.table)
        .where(field(mention.code) == oldCode && field(mention.kind) == kind)
        .update({{mention.code, newCode}});
  }
  transaction.commit();
}

void addKind(Database& database, const QString& kind) {
  requireKind(kind);
  Transaction transaction(database);
  if (database.find("partner", {kind})) throw Refusal(kind + "已建檔");
  database.insert("partner", {{"交易對象", kind}});
  transaction.commit();
}

void requireRemovableKind(Database& database, const QString& kind) {
  // The stored flag decides here, not masterOf().
  if (database.findOrBlank("partner", {kind}).flag("系統預設")) throw Refusal(kind + "為系統預設, 不可刪除");
}

void removeKind(Database& database, const QString& kind) {
  Transaction transaction(database);
  requireRemovableKind(database, kind);
  // Both tables hold the kind in a field of the same name, so one condition serves for the kind
  // and its partners.
  for (const char* table : {"partner", "ctrl"})
    database.from(table).where(field("交易對象") == kind).remove();
  transaction.commit();
}

}  // namespace qorin::masterdata
