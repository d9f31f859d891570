#include "app/oldrelease.h"
#include "app/rules/startup.h"
#include "platform/files/export.h"
#include "shell/rules/folders.h"
#include "shell/rules/upgrade.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

QString restart(Workstation& station) {
  station.close();
  Progress unseen;
  return refusalOf([&] { prepareData(station, unseen); });
}

class Releases : public OfficeTest {
 protected:
  QString path(const QString& name) const { return station.folder().filePath(name); }
  void ship(const QString& root, const Catalog& catalog, const QByteArray& version = {}) {
    makeFolder(path(root + "/qorin"));
    Database::create(path(root + "/qorin/qorin.dbc"), catalog);
    if (!version.isEmpty()) writeFile(path(root + "/qorin/version.txt"), version);
  }
  void changeOld(const Name& table, const Assignments& values) {
    Database old(station.containerPath("qorin"));
    Transaction transaction(old);
    old.from(table).update(values);
    transaction.commit();
  }
};

TEST_F(Releases, AnOldDatabaseComesThroughOneStartAndASecondChangesNothing) {
  makeOldRelease(*this);
  EXPECT_EQ(restart(station), "");
  expectUpgraded(*this);
  EXPECT_FALSE(QFileInfo::exists(path("NOLOGIN")));

  // As if the first start had ended just after its last commit.
  eraseFile(path("FIXVER.TXT"));
  writeFile(path("xtimon.dbf"), exported(db().from("timon").all(), ExportFormat::TableFile));
  change("rmts", {}, {{"收款人代號", "NONE"}});
  EXPECT_EQ(restart(station), "");
  expectUpgraded(*this);
}

TEST_F(Releases, WhatWouldLoseDataStopsTheUpgradeUntilItIsMended) {
  makeOldRelease(*this);
  writeFile(path("backup"), "a file in the folder's place");
  EXPECT_THAT(restart(station), Has("backup"));
  eraseFile(path("backup"));
  changeOld("emp", {{"投保金額", 1'000'000}});
  EXPECT_THAT(restart(station), AllOf(Has("emp"), Has("投保金額")));
  EXPECT_FALSE(Database(station.containerPath("qorin")).has("timon"));
  changeOld("emp", {{"投保金額", 1}});
  EXPECT_EQ(restart(station), "");
  expectUpgraded(*this);
}

TEST_F(Releases, OnlyANewerReleaseConvertsAndOnlyWhenNobodyElseIsThere) {
  add("pro", {{"貨品編號", "P1"}});
  Catalog catalog = schema::mainTables();
  catalog.emplace_back("extra", Fields{C("x", 1)});
  for (const char* version : {"100", "999"}) {
    ship("datastru", catalog, version);
    auto other = colleague();
    EXPECT_THAT(restart(station), Has("其他工作站"));
    other.reset();
    EXPECT_EQ(restart(station), "");
    EXPECT_EQ(Database(station.containerPath("qorin")).has("extra"), version == QString("999"));
    EXPECT_EQ(versionOf(path("databk/qorin")), version);
    EXPECT_EQ(stored("pro", {"貨品編號"}), QStringList{"P1"});
  }
}

TEST_F(Releases, AShippedContainerReplacesOnlyItsOwnTables) {
  add("pro", {{"貨品編號", "P1"}});
  ship("datanew", {schema::table("montax")});
  writeFile(path("datanew/qorin/readme.txt"), "hello");
  EXPECT_EQ(restart(station), "");
  EXPECT_EQ(db().from("montax").count(), 0);
  EXPECT_EQ(db().from("pro").count(), 1);
  EXPECT_EQ(readFile(path("database/qorin/readme.txt")), "hello");
}

TEST_F(Releases, ALostDatabaseFolderIsNotAFirstInstallation) {
  station.close();
  deldir(path("database/qorin"));
  EXPECT_THAT(restart(station), Has("無法開啟資料庫"));
}

TEST_F(Releases, TheWholeTreeIsCopiedOncePerVersion) {
  Progress unseen;
  makeFolder(path("datastru"));
  writeFile(path("datastru/version.txt"), "400");
  dbbackup(station, unseen);
  add("pro", {{"貨品編號", "LATER"}});
  dbbackup(station, unseen);
  EXPECT_EQ(Database(path("backup/qorin/qorin.dbc")).from("pro").count(), 0);
  EXPECT_TRUE(QFileInfo::exists(path("backup/checks/checks.dbc")));
}

using Upkeep = ScreenTest;

TEST_F(Upkeep, PackAndRebuildKeepEveryRowGiveSpaceBackAndWaitForOthers) {
  add("pro", {{"貨品編號", "P1"}, {"單價", 1.25_d}});
  const auto size = [&] { return QFileInfo(station.containerPath("qorin")).size(); };
  for (const char* job : {"dbfpack", "dbfreindex"}) {
    add("emp", {{"人事記錄", QString(200'000, u'x')}});
    change("emp", {}, {{"人事記錄", ""}});
    const qint64 before = size();
    auto other = colleague();
    open("a5貨品資料");
    open(job);
    EXPECT_EQ(ui.yes(), "注意!! 請先結束全部子系統,並確定無他人使用中.");
    EXPECT_THAT(ui.ok(), Has("其他工作站"));
    EXPECT_EQ(ui.title(), "");
    other.reset();
    open(job);
    ui.yes();
    EXPECT_LT(size(), before - 100'000);
    EXPECT_EQ(stored("pro", {"貨品編號", "單價"}), QStringList{"P1|1.25"});
  }
  writeFile(station.folder().filePath("database/qorin/version.txt"), "999");
  open("dbfreindex");
  ui.yes();
  EXPECT_EQ(ui.ok(), "資料結構版本比現行資料庫版本舊, 無法重建索引");
}

TEST_F(Upkeep, SettingsAreStoredAsTheyAreLeftUnlessReadOnly) {
  open("s6系統設定");
  EXPECT_FALSE(ui.front()->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  ui.type("3\n1234\n");
  ui.click("公會碼");
  ui.click("年度4位數");
  ui.click("匯款郵電費");
  ui.type("20");
  ui.screenshot("系統設定");
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(stored("cfg", {"間隔日", "手續費", "郵電費", "媒體中文內碼"}), QStringList{"3|123|20|2"});
  EXPECT_FALSE(station.osystem.centuryon);
  setRight(25, Access::ReadOnly);
  open("s6系統設定");
  for (const char* caption : {"預定間隔日", "BIG5", "年度4位數"})
    EXPECT_FALSE(ui.isEnabled(caption)) << caption;
}

TEST_F(Upkeep, ABackupIsWholeOrSaysThatItIsNotAndCanBeCopiedBack) {
  add("pro", {{"貨品編號", "KEPT"}});
  open("s7系統資料備份");
  const QString live = station.folder().filePath("database/qorin");
  for (const auto& [folder, message] :
       {std::pair<QString, QString>{"", "備份位置不可空白!"},
        {"Q:\\x", "查無此磁碟機!"},
        {live, "資料庫本身"}}) {
    ui.fill("備份位置", folder);
    ui.click("確定");
    EXPECT_THAT(ui.ok(), Has(message));
  }
  ui.alt('W');
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.text("備份位置"), "C:\\ZVBACKUP\\");
  const QString copy = onDrive("C:\\my backups\\today\\qorin.dbc");
  makeFolder(copy);
  ui.fill("備份位置", "C:\\my backups\\today");
  ui.click("確定");
  EXPECT_THAT(ui.ok(), Has("無法寫入"));
  EXPECT_THAT(ui.text("進度"), Has("不完整"));
  deldir(copy);
  {
    // A colleague in the middle of a write is neither disturbed nor half copied.
    const auto other = colleague();
    const Transaction unfinished(other->database());
    other->database().insert("pro", {{"貨品編號", "HALF"}});
    ui.click("確定");
  }
  EXPECT_EQ(ui.text("進度"), "資料備份完成!");
  EXPECT_FALSE(ui.isEnabled("確定"));
  ui.screenshot("系統資料備份");
  ui.click("取消");

  add("pro", {{"貨品編號", "LATER"}});
  station.close();
  writeFile(station.containerPath("qorin"), readFile(copy));
  EXPECT_EQ(restart(station), "");
  EXPECT_EQ(stored("pro", {"貨品編號"}), QStringList{"KEPT"});
}

}  // namespace
}  // namespace qorin::test
