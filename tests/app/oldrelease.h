/*
 * Rebuilds an office's folder in the layout of an early release, fills it with a few rows, and
 * lists what those rows must have become after a start. makeOldRelease closes the station and
 * leaves it closed, so further rows go in through changeOld and addOld, which open the container
 * by its path. The caller then prepares the data again before expectUpgraded, which reads through
 * the office's own connection.
 */
#pragma once

#include "platform/files/file.h"
#include "shell/rules/users.h"
#include "support/office.h"

namespace qorin::test {

/// Writes into the main container as the office's folder holds it, without the office's own connection.
inline void changeOld(Office& office, const Name& table, const Assignments& values) {
  Database old(office.station.containerPath("qorin"));
  Transaction transaction(old);
  old.from(table).update(values);
  transaction.commit();
}

inline void addOld(Office& office, const Name& table, const Assignments& values) {
  Database old(office.station.containerPath("qorin"));
  Transaction transaction(old);
  old.insert(table, values);
  transaction.commit();
}

/// Turns the office's folder into one that an early release left: true-or-false rights and calendar,
/// a clear password, attendance inside the pay records, tax kinds from 0, and no version files.
inline void makeOldRelease(Office& office) {
  const auto retyped =
      [](const Table& table, const std::function<void(Field&)>& change, const Fields& more = {}) {
        Fields fields = table.fields() + more;
        std::ranges::for_each(fields, change);
        return Table(table.name(), fields, table.tags());
      };
  Catalog catalog;
  for (const Table& table : schema::mainTables()) {
    // An early folder has no timon table; its attendance fields are appended to salmon instead,
    // and the start has to move them out.
    if (table.name() == "timon") continue;
    const Fields attendance =
        table.name() == "salmon"
            ? Fields{N("工作天數", 2), N("事假天數", 5, 1), N("未打卡次數", 3)}
            : Fields();
    catalog.push_back(retyped(
        table,
        [](Field& each) {
          if (each.name.text().startsWith("sys") || each.name == "工作天") each = L(each.name);
          if (each.name == "進價") each = N("進價", 9);
          // In CP950 the name stored below takes 1 + 25 x 2 = 51 bytes, within 60. Afterwards 1 +
          // 19 x 2 = 39 are left, cut between two characters and not through one.
          if (each.name == "品名規格") each.width = 60;
          if (each.name == "投保金額") each.width = 9;
        },
        attendance));
  }
  // Read while the database is open, because its folder is removed next.
  const RowSet slots = office.db().from("subj").all();
  office.station.close();
  const QDir folder = office.station.folder();
  for (const char* name : {"database/qorin", "databk"}) QDir(folder.filePath(name)).removeRecursively();
  eraseFile(folder.filePath("FIXVER.TXT"));
  makeFolder(folder.filePath("database/qorin"));
  Database::create(office.station.containerPath("qorin"), catalog);

  Database old(office.station.containerPath("qorin"), catalog);
  Transaction transaction(old);
  old.insertAll("subj", slots);
  old.insert("cfg", {{"非固定稅款自動計算", true}});
  old.insert("user", {{"username", "amy"}, {"passwd", "secret"}, {"sys02", true}});
  old.insert("calendar", {{"日期", Date::roc(89, 8, 10)}, {"工作天", true}});
  old.insert("calendar", {{"日期", Date::roc(89, 8, 12)}});
  old.insert("pro", {{"貨品編號", "P1"}, {"進價", 125}, {"品名規格", "A" + QString(25, u'長')}});
  old.insert("cus", {{"客戶編號", "C1"}, {"簡稱", "大昌"}});
  old.insert("emp", {{"員工代號", "E1"}, {"姓名", "王小明"}, {"公司編號", "01"}});
  // The employee row holds no ID number, so the one expected in the remittance for E1 comes from
  // here.
  old.insert("ctrl", {{"交易對象", "員工"}, {"代號", "E1"}, {"帳號", "123"}, {"統一編號", "A123456789"}});
  // No supplier GONE exists, so the start is expected to drop this row.
  old.insert("ctrl", {{"交易對象", "廠商"}, {"代號", "GONE"}});
  // Variable pay is 1,000 + 500 + 300 - 200 = 1,600, taxed at 6% with 96. Net pay is 30,000 +
  // 1,800 - 200 - 96 = 31,504.
  old.insert(
      "salmon",
      {{"年度", 89},
       {"月份", 8},
       {"員工代號", "E1"},
       {"basic01", 30000},
       {"plus01", 1000},
       {"minus01", 200},
       {"全勤獎金", 500},
       {"加班費", 300},
       {"工作天數", 22},
       {"事假天數", 1.5_d},
       {"未打卡次數", 2}});
  old.insert("c_media", {{"轉帳摘要", "會費"}, {"交易別", "扣款"}});
  old.insert("medias", {{"轉帳編號", "000001"}, {"摘要", "會費"}});
  old.insert(
      "rmts",
      {{"匯款編號", "000001"},
       {"收款人類別", "員工"},
       {"收款人代號", "E1"},
       {"匯款金額", 100},
       {"手續費", 30}});
  old.insert("trcnl", {{"備註", "000001             2"}});
  old.insert("trcnl", {{"備註", "000002"}, {"銷帳記號", "1"}});
  // Tax on 1,010 at 5% is 50.5, rounded to 51; 1,061 less the 61 paid in advance leaves 1,000. An
  // unset kind is 0 and becomes 1.
  old.insert("out", {{"出貨單號", "1"}, {"合計金額", 1010}, {"預收金額", 61}});
  old.insert("txi", {{"進貨單號", "1"}, {"合計金額", 1010}, {"稅額型態", 1}});
  transaction.commit();
}

/// What such a folder must hold after one start.
inline void expectUpgraded(Office& office) {
  const std::tuple<Name, Names, QStringList> expected[] = {
      {"user", {"username", "sys01", "sys02"}, {"AMY|0|1"}},
      {"calendar", {"工作天"}, {"0", "1"}},
      {"pro", {"進價", "品名規格"}, {"125.00|A" + QString(19, u'長')}},
      {"ctrl", {"代號", "名稱", "帳號"}, {"C1|大昌|", "E1|王小明|123"}},
      {"salmon", {"發薪序次", "公司編號", "非固定薪資", "非固定稅額", "實付薪資"}, {"1|01|1,600|96|31,504"}},
      {"timon", {"年度", "員工代號", "工作天數", "事假天數", "未打卡次數"}, {"89|E1|22|1.50|2"}},
      {"medias", {"交易別"}, {"扣款"}},
      {"rmts", {"總金額", "統一編號"}, {"130.00|A123456789"}},
      {"trcnl", {"銷帳記號"}, {"2", "1"}},
      {"out", {"稅額型態", "營業稅", "未收金額"}, {"1|51|1,000"}},
      {"txi", {"稅額型態", "營業稅", "未付金額"}, {"2|0|1,010"}},
  };
  for (const auto& [table, fields, rows] : expected)
    EXPECT_EQ(office.stored(table, fields), rows) << table.utf8();
  const Row amy = office.db().find("user", {"AMY"}).value();
  EXPECT_TRUE(isHashed(amy.text("passwd")));
  // The clear password was stored in lower case, so this match also shows that the case of a
  // letter does not count.
  EXPECT_TRUE(passwordMatches(amy, "Secret"));
  const QDir folder = office.station.folder();
  EXPECT_EQ(readFile(folder.filePath("FIXVER.TXT")), "30002");
  // The copy must still have the old layout, which shows that it was taken before the conversion.
  EXPECT_TRUE(Database(folder.filePath("backup/qorin/qorin.dbc")).table("salmon").has("工作天數"));
  for (const char* gone : {"xtimon.dbf", "datastru/qorin", "datanew/qorin"})
    EXPECT_FALSE(folder.exists(gone)) << gone;
}

}  // namespace qorin::test
