#include "app/rules/fixes.h"

#include "bankops/rules/fees.h"
#include "billing/rules/vouchers.h"
#include "masterdata/rules/masters.h"
#include "payroll/rules/pay.h"
#include "platform/files/dbf.h"
#include "platform/files/export.h"
#include "platform/files/file.h"
#include "platform/values/big5.h"
#include "shell/rules/folders.h"
#include "shell/rules/upgrade.h"
#include "shell/rules/users.h"

namespace qorin {
namespace {

constexpr int kRowsAtATime = 2'000;

QString levelFile(const Workstation& station) { return station.folder().filePath("FIXVER.TXT"); }
QString xtimon(const Workstation& station) { return station.folder().filePath("xtimon.dbf"); }
bool isAtLevel(const Workstation& station, const QString& level) {
  return textOfFile(levelFile(station), "00000") >= level;
}

/// Writes back each row that `mend` changes.
void mendRows(Database& database, const Name& table, const std::function<void(Row&)>& mend) {
  const Query stored = database.from(table).orderBy({});
  for (RowSet rows = stored.head(kRowsAtATime); !rows.isEmpty();
       rows = stored.after(rows.back(), kRowsAtATime)) {
    for (const Row& row : rows) {
      Row mended = row;
      mend(mended);
      if (mended != row) database.update(mended);
    }
  }
}

/// Applies `work` to a copy and keeps the copy only when every value it worked out fits its field, so that
/// one extreme row cannot keep every workstation from starting.
void unlessTooWide(Row& row, const std::function<void(Row&)>& work) {
  Row worked = row;
  try {
    work(worked);
  } catch (const Refusal&) {
    return;
  }
  row = worked;
}

void fixcalendar(Workstation& station) { retypeFlags(station, "calendar", {"工作天"}, 0, 1); }

void carryAttendance(Database& database, const QString& path) {
  if (!QFileInfo::exists(path)) return;
  RowSet carried = dbf::read(path);
  // What is there already was carried by a run that ended before it could erase the file.
  const Names key = database.table("timon").key();
  carried.removeIf([&](const Row& row) { return database.find("timon", row.values(key)).has_value(); });
  database.insertAll("timon", carried);
}

void fixUsers(Database& database) {
  mendRows(database, "user", [](Row& user) {
    user.set("username", big5::upper(user.text("username")));
    // A password that an earlier release kept in clear is kept only as its hash from now on.
    if (!isHashed(user.text("passwd"))) user.set("passwd", storedPassword(user.text("passwd")));
  });
}

void fixTransferKinds(Database& database) {
  Related memos(database, "c_media");
  for (const char* table : {"medias", "mediaset"}) {
    mendRows(database, table, [&](Row& transfer) {
      if (transfer.isBlank("交易別")) transfer.set("交易別", memos({transfer["摘要"]})["交易別"]);
    });
  }
}

void fixRemittances(Database& database) {
  Related partners(database, "ctrl");
  for (const char* table : {"rmtset", "rmts"}) {
    mendRows(database, table, [&](Row& remittance) {
      unlessTooWide(remittance, bankops::addUp);
      const Row& payee = partners(remittance.values({"收款人類別", "收款人代號"}));
      if (payee.id() != 0) remittance.set("統一編號", payee["統一編號"]);
    });
  }
}

void fixPayRecords(Database& database) {
  const Row settings = cfg(database);
  if (settings.isBlank("非固定薪資稅率") && settings.flag("非固定稅款自動計算"))
    setCfg(database, {{"非固定薪資稅率", 0.06_d}});
  const auto rules = payroll::PayRules::read(database);
  Related employees(database, "emp");
  mendRows(database, "salmon", [&](Row& record) {
    if (record.isBlank("發薪序次")) record.set("發薪序次", "1");
    if (record.isBlank("公司編號")) record.set("公司編號", employees({record["員工代號"]})["公司編號"]);
    try {
      payroll::薪資計算(record, rules);
    } catch (const payroll::TooWide&) {
      // One record must not lock everybody out. It keeps its totals, and the pay-run screen names it.
    }
  });
}

void fixCollectionMarks(Database& database) {
  const int width = database.table("trcnl").field("備註").width;
  mendRows(database, "trcnl", [&](Row& line) {
    const QString memo = line.text("備註");
    if (big5::width(memo) == width && big5::width(memo.right(1)) == 1) line.set("銷帳記號", memo.right(1));
  });
}

void mendAll(const Workstation& station, Database& database) {
  carryAttendance(database, xtimon(station));
  fixUsers(database);
  fixTransferKinds(database);
  fixRemittances(database);
  fixPayRecords(database);
  using masterdata::PartnerIndex;
  for (auto part : {PartnerIndex::Customers, PartnerIndex::Suppliers, PartnerIndex::Employees})
    masterdata::rebuildPartners(database, part);
  fixCollectionMarks(database);
}

// From the commit until the level file is written, the container itself says that it is mended: a second
// run would give the remittances the IDs of a partner index that the first has rebuilt since.
bool isMarkedMended(Database& database) {
  return database.select({L("mark")}, "PRAGMA user_version").front().flag("mark");
}

void markMended(Database& database, bool mended) {
  database.connection().run(mended ? "PRAGMA user_version = 1" : "PRAGMA user_version = 0");
}

}  // namespace

void prefix(Workstation& station, const QString& newversion) {
  if (isAtLevel(station, newversion) || !QFileInfo::exists(station.containerPath("qorin"))) return;
  fixcalendar(station);
  Database old(station.containerPath("qorin"));
  if (old.has("timon") || !old.has("salmon")) return;
  writeFile(xtimon(station), exported(old.from("salmon").all(), ExportFormat::TableFile, station.today()));
}

void fix(Workstation& station, const QString& newversion) {
  if (isAtLevel(station, newversion)) return;
  Database& database = station.database();
  Transaction transaction(database);
  if (!isMarkedMended(database)) mendAll(station, database);
  markMended(database, true);
  transaction.commit();
  eraseFile(xtimon(station));
  writeFile(levelFile(station), newversion.toLatin1());
  markMended(database, false);
}

void UPG稅額(Database& database) {
  if (cfg(database).flag("UPG稅額")) return;
  Transaction transaction(database);
  if (cfg(database).flag("UPG稅額")) return;  // Another workstation was quicker.
  for (const billing::Side* side : {&billing::sales(), &billing::purchases()}) {
    mendRows(database, side->vouchers, [side](Row& voucher) {
      voucher.set("稅額型態", voucher.number("稅額型態") + 1);
      // The kind is raised all the same: left as it was, it would mean another kind.
      unlessTooWide(voucher, [side](Row& raised) { billing::calc(*side, raised); });
    });
  }
  setCfg(database, {{"UPG稅額", true}, {"非固定薪資稅率", 0.06_d}});
  transaction.commit();
}

}  // namespace qorin
