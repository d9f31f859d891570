/*
 * Starts the office on prepared folders and runs the maintenance screens, then compares the stored
 * rows and the files left behind. Releases and DataFixes go through restart, which closes the
 * station, prepares the data again and answers the refusal, if any; Upkeep works through the pack,
 * rebuild, settings and backup screens. The folder is the shared state: rows of an old release are
 * written while the station is closed, and FIXVER.TXT and the version.txt files decide what a
 * start does. A refused start or job is expected to leave the data as they were.
 */
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QThread>

#include "app/oldrelease.h"
#include "app/rules/startup.h"
#include "platform/files/export.h"
#include "shell/rules/folders.h"
#include "shell/rules/upgrade.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

// Answers the text of the refusal, or an empty string if the start went through. The station is
// closed first because the start has to open the folder itself, as a freshly started program
// would.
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
};

TEST_F(Releases, AnOldDatabaseComesThroughOneStartAndASecondChangesNothing) {
  makeOldRelease(*this);
  EXPECT_EQ(restart(station), "");
  expectUpgraded(*this);
  EXPECT_FALSE(QFileInfo::exists(path("NOLOGIN")));

  // As if the first start had ended just after its last commit.
  eraseFile(path("FIXVER.TXT"));
  // Attendance on its way from salmon to timon lies in this file. The start must accept it as left
  // over and not add its rows a second time.
  writeFile(path("xtimon.dbf"), exported(db().from("timon").all(), ExportFormat::TableFile, station.today()));
  // The payee now leads nowhere, so looking up the ID again would find nothing; expectUpgraded
  // still wants A123456789.
  change("rmts", {}, {{"收款人代號", "NONE"}});
  EXPECT_EQ(restart(station), "");
  expectUpgraded(*this);
}

TEST_F(Releases, WhatWouldLoseDataStopsTheUpgradeUntilItIsMended) {
  makeOldRelease(*this);
  writeFile(path("backup"), "a file in the folder's place");
  EXPECT_THAT(restart(station), Has("backup"));
  eraseFile(path("backup"));
  // Fits the old field of width 9 but not the present one, so the refusal has to name the table
  // and the field.
  changeOld(*this, "emp", {{"投保金額", 1'000'000}});
  EXPECT_THAT(restart(station), AllOf(Has("emp"), Has("投保金額")));
  // No timon table yet: the refused start has left the old container in place and not a
  // half-converted one.
  EXPECT_FALSE(Database(station.containerPath("qorin")).has("timon"));
  changeOld(*this, "emp", {{"投保金額", 1}});
  EXPECT_EQ(restart(station), "");
  expectUpgraded(*this);
}

TEST_F(Releases, OnlyANewerReleaseConvertsAndOnlyWhenNobodyElseIsThere) {
  add("pro", {{"貨品編號", "P1"}});
  Catalog catalog = schema::mainTables();
  catalog.emplace_back("extra", Fields{C("x", 1)});
  // 100 is older than the present structure and 999 newer. Both need the folder alone, yet only
  // 999 brings in the extra table. The order counts, because extra stays once it is there.
  for (const char* version : {"100", "999"}) {
    ship("datastru", catalog, version);
    auto other = colleague();
    EXPECT_THAT(restart(station), Has("其他工作站"));
    other.reset();
    EXPECT_EQ(restart(station), "");
    EXPECT_EQ(Database(station.containerPath("qorin")).has("extra"), version == QString("999"));
    EXPECT_EQ(versionOf(path("databk/qorin")), version);
    EXPECT_FALSE(QFileInfo::exists(path("datastru/qorin")));
    EXPECT_EQ(Database(path("databk/qorin/qorin.dbc")).from("pro").count(), 0);
    EXPECT_EQ(stored("pro", {"貨品編號"}), QStringList{"P1"});
  }
}

TEST_F(Releases, AShippedContainerReplacesOnlyItsOwnTables) {
  add("pro", {{"貨品編號", "P1"}});
  // Only montax is in this container. The pro table has to keep its row, and the readme shows that
  // accompanying files overwrite those of the same name.
  ship("datanew", {schema::table("montax")});
  writeFile(path("database/qorin/readme.txt"), "old");
  writeFile(path("datanew/qorin/readme.txt"), "hello");
  EXPECT_EQ(restart(station), "");
  EXPECT_EQ(db().from("montax").count(), 0);
  EXPECT_EQ(db().from("pro").count(), 1);
  EXPECT_EQ(readFile(path("database/qorin/readme.txt")), "hello");
  EXPECT_FALSE(QFileInfo::exists(path("datanew/qorin")));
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
  // Version 400 already has its copy, so this call must leave it alone; a new copy would contain
  // LATER.
  dbbackup(station, unseen);
  EXPECT_EQ(Database(path("backup/qorin/qorin.dbc")).from("pro").count(), 0);
  EXPECT_TRUE(QFileInfo::exists(path("backup/checks/checks.dbc")));
}

TEST_F(Releases, TheMarkerStandsInTheProgramFolderWhileRowsAreCarried) {
  struct Watch : Progress {
    QString marker;
    QStringList carried;
    // The marker is looked up at the moment a progress label announces rows being carried, since
    // it is gone again by the end of the start.
    void grow(const QString& label) override {
      if (label.startsWith("轉入 <- ")) carried << (QFileInfo::exists(marker) ? "NOLOGIN" : "none");
    }
  } watch;
  watch.marker = path("NOLOGIN");
  makeOldRelease(*this);
  station.close();
  EXPECT_EQ(refusalOf([&] { prepareData(station, watch); }), "");
  // The Each matcher also holds for an empty list, so the list is checked first.
  EXPECT_FALSE(watch.carried.isEmpty());
  EXPECT_THAT(watch.carried, testing::Each(QString("NOLOGIN")));
  EXPECT_FALSE(QFileInfo::exists(path("NOLOGIN")));
}

using Upkeep = ScreenTest;

TEST_F(Upkeep, PackAndRebuildKeepEveryRowGiveSpaceBackAndWaitForOthers) {
  add("pro", {{"貨品編號", "P1"}, {"單價", 1.25_d}});
  const QByteArray checks = readFile(station.containerPath("checks"));
  const auto size = [&] { return QFileInfo(station.containerPath("qorin")).size(); };
  for (const char* job : {"dbfpack", "dbfreindex"}) {
    // Blanking 200,000 characters leaves free pages behind, which gives the job something to
    // return; the file has to shrink by more than 100,000 bytes.
    add("emp", {{"人事記錄", QString(200'000, u'x')}});
    change("emp", {}, {{"人事記錄", ""}});
    const qint64 before = size();
    auto other = colleague();
    // An ordinary screen is open as well; the job is expected to close it even when refused, which
    // the empty title shows.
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
  EXPECT_EQ(readFile(station.containerPath("checks")), checks);
  const QDir folder = station.folder();
  EXPECT_EQ(readFile(folder.filePath("database/qorin/version.txt")),
            readFile(folder.filePath("databk/qorin/version.txt")));
  // 999 claims a structure newer than the one the program has, and a rebuild from the older one is
  // refused.
  writeFile(station.folder().filePath("database/qorin/version.txt"), "999");
  open("dbfreindex");
  ui.yes();
  EXPECT_EQ(ui.ok(), "資料結構版本比現行資料庫版本舊, 無法重建索引");
}

// The other workstation is a second copy of the program on the same folder, present from its start on,
// before anyone logs in there. It is killed rather than closed: the locks of a program that dies must go
// with it, on Windows as well.
TEST_F(Upkeep, WhileAnotherCopyOfTheProgramIsInNothingThatNeedsTheDataAloneRuns) {
  const auto spaceLeft = [this] {
    Statement pages(db().connection(), "PRAGMA freelist_count");
    pages.step();
    return QStringList{pages.integer(0) ? "free pages" : "none"};
  };
  const auto leaveFreePages = [this] {
    add("emp", {{"人事記錄", QString(200'000, u'x')}});
    change("emp", {}, {{"人事記錄", ""}});
  };
  const auto shown = [this] { return ui.hasMessage() ? ui.ok() : QString(); };
  const auto upkeep = [&](const char* bar) {
    open(bar);
    EXPECT_EQ(ui.yes(), "注意!! 請先結束全部子系統,並確定無他人使用中.");
    return shown();
  };
  const QString bif = station.folder().filePath("bif.txt");
  // The sample ends in a line end. Searching back from size - 3 passes over that one and finds the
  // end of the line before, so the shortened file lacks just the last branch.
  const QByteArray sample = readFile(bif);
  const auto directory = [this] { return stored("bankall1", {"銀行代號", "分行代號"}); };
  const qsizetype branches = directory().size();
  const QString release = station.folder().filePath("datastru/qorin");

  // A job runs twice. With the other copy in, outcome must stay as before; once it is gone, run
  // answers nothing and outcome equals done. giveWork precedes both runs, so it has to bear being
  // repeated.
  struct Job {
    const char* name;
    std::function<void()> giveWork;
    std::function<QString()> run;  // as the user starts it; answers the message shown
    std::function<QStringList()> outcome;
    QStringList done;
  };
  const Job jobs[] = {
      {"pack", leaveFreePages, [&] { return upkeep("dbfpack"); }, spaceLeft, {"none"}},
      {"rebuild", leaveFreePages, [&] { return upkeep("dbfreindex"); }, spaceLeft, {"none"}},
      {"directory load",
       // The sample without its last branch.
       [&] { writeFile(bif, sample.left(sample.lastIndexOf("\r\n", sample.size() - 3) + 2)); },
       [&] {
         open("loadbank");
         EXPECT_EQ(ui.yes(), "請先確認所有使用者已退出系統?");
         ui.alt('S');
         const QString message = shown();
         ui.closeAll();
         return message;
       },
       directory, directory().first(branches - 1)},
      {"upgrade",
       [&] {
         // The refused start leaves the release folder in place, and it is used again on the
         // second round.
         if (QFileInfo::exists(release)) return;
         Catalog catalog = schema::mainTables();
         catalog.emplace_back("extra", Fields{C("x", 1)});
         makeFolder(release);
         Database::create(release + "/qorin.dbc", catalog);
         writeFile(release + "/version.txt", "999");
       },
       [&] {
         const QString refusal = restart(station);
         // That start ends there; the test goes on with the data as they are.
         if (!refusal.isEmpty()) station.open();
         return refusal;
       },
       [&] { return QStringList{Database(station.containerPath("qorin")).has("extra") ? "new" : "old"}; },
       {"new"}},
  };

  QProcess other;
  other.setWorkingDirectory(station.folder().path());
  other.setProcessChannelMode(QProcess::MergedChannels);
  // Its screen is not looked at. The file of the tests' screen is named without a drive, which Windows
  // would look for on the drive of the office's folder; not finding it, the program would stop.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  other.setProcessEnvironment(environment);
  other.start(QDir(QCoreApplication::applicationDirPath()).filePath("qorin"), {});
  // Being alone is tried for a moment: a refusal means that the other copy has registered itself.
  const auto isIn = [&] {
    return !refusalOf([&] { const Presence::Alone alone(station.presence()); }).isEmpty();
  };
  // The wait also ends when the process stops by itself, and the assertion then shows what it
  // printed.
  const QDeadlineTimer patience(120'000);
  while (other.state() != QProcess::NotRunning && !isIn() && !patience.hasExpired()) QThread::msleep(20);
  ASSERT_TRUE(isIn()) << other.readAll().toStdString();

  for (const Job& job : jobs) {
    job.giveWork();
    const QStringList before = job.outcome();
    EXPECT_EQ(job.run(), "其他工作站正在使用本系統，請先請其他人退出系統後再試.") << job.name;
    EXPECT_EQ(ui.title(), "") << job.name;
    EXPECT_EQ(job.outcome(), before) << job.name;
  }
  EXPECT_FALSE(QFileInfo::exists(station.folder().filePath("NOLOGIN")));

  other.kill();
  // The locks go when the process has ended, not when kill is called.
  ASSERT_TRUE(other.waitForFinished(60'000));
  for (const Job& job : jobs) {
    job.giveWork();
    EXPECT_EQ(job.run(), "") << job.name;
    EXPECT_EQ(ui.title(), "") << job.name;
    EXPECT_EQ(job.outcome(), job.done) << job.name;
  }
}

TEST_F(Upkeep, SettingsAreStoredAsTheyAreLeftUnlessReadOnly) {
  open("s6系統設定");
  EXPECT_FALSE(ui.front()->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  // The second box takes three digits: of 1234 the stored value is 123.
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
  writeFile(onDrive("C:\\afile"), "not a folder");
  // Positions that must be refused with one message apiece: empty, an unknown drive, the live
  // folder itself, a path below a plain file, and a folder that takes no files.
  for (const auto& [folder, message] :
       {std::pair<QString, QString>{"", "備份位置不可空白!"},
        {"Q:\\x", "查無此磁碟機!"},
        {live, "資料庫本身"},
        {"C:\\afile\\x", "無法建立目錄 C:\\afile\\x"},
        // A folder that takes no file, as a write-protected drive: named once, with the reason.
        {"/sys", "無法寫入目錄 /sys\n"}}) {
    ui.fill("備份位置", folder);
    ui.click("確定");
    EXPECT_EQ(ui.title(), "錯誤警告") << folder.toStdString();
    EXPECT_THAT(ui.ok(), Has(message));
    EXPECT_FALSE(ui.hasMessage()) << folder.toStdString();
  }
  // The progress line is out of sight until copying starts, and no empty band stands in for it.
  EXPECT_FALSE(ui.has("進度"));
  // Escape leaves the dialog without a choice, and the box shows the standard position instead of
  // the last rejected one.
  ui.alt('W');
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.text("備份位置"), "C:\\ZVBACKUP\\");
  const QString chosen = onDrive("C:\\chosen");
  makeFolder(chosen);
  ui.alt('W');
  ui.front()->findChild<QLineEdit*>("fileNameEdit")->setText(chosen);
  ui.key(Qt::Key_Return);
  EXPECT_EQ(ui.text("備份位置"), QDir::toNativeSeparators(chosen));
  const QString copy = onDrive("C:\\my backups\\today\\qorin.dbc");
  // A folder in the file's place makes the write of qorin.dbc fail while the position itself is
  // fine.
  makeFolder(copy);
  // The failing copy is named in the folder as it was typed, not as this machine reaches it.
  ui.fill("備份位置", "c:\\my backups\\today");
  ui.click("確定");
  EXPECT_EQ(ui.title(), "錯誤警告");
  EXPECT_EQ(
      ui.ok(), "無法寫入 c:\\my backups\\today\\qorin.dbc\n請檢查磁碟是否就緒、是否防寫、空間是否足夠.");
  EXPECT_THAT(ui.text("進度"), Has("不完整"));
  const QList<QLabel*> labels = ui.front()->findChildren<QLabel*>();
  const auto line = std::ranges::find(labels, QString("進度"), &QLabel::accessibleName);
  ASSERT_NE(line, labels.end());
  EXPECT_GE((*line)->height(), (*line)->sizeHint().height()) << "the window grew to show the line whole";
  deldir(copy);
  // Only the plain files directly in the main database's folder are copied.
  writeFile(live + "/.hidden", "x");
  makeFolder(live + "/sub");
  writeFile(live + "/sub/inner.txt", "x");
  {
    // A colleague in the middle of a write is neither disturbed nor half copied.
    const auto other = colleague();
    // Left uncommitted, so HALF must not reach the copy; the block ends the transaction after the
    // backup.
    const Transaction unfinished(other->database());
    other->database().insert("pro", {{"貨品編號", "HALF"}});
    ui.click("確定");
  }
  EXPECT_EQ(ui.text("進度"), "資料備份完成!");
  EXPECT_FALSE(ui.isEnabled("確定"));
  EXPECT_EQ(QDir(QFileInfo(copy).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"qorin.dbc", "version.txt"}));
  ui.screenshot("系統資料備份");
  ui.click("取消");

  // Added after the backup. If LATER is gone and KEPT is there, the rows came from the copy.
  add("pro", {{"貨品編號", "LATER"}});
  station.close();
  writeFile(station.containerPath("qorin"), readFile(copy));
  EXPECT_EQ(restart(station), "");
  EXPECT_EQ(stored("pro", {"貨品編號"}), QStringList{"KEPT"});
}

}  // namespace
}  // namespace qorin::test

namespace qorin::test {
namespace {

/// Every stored value of every table, to tell that a start changed nothing.
QStringList everything(Office& office) {
  QStringList all;
  for (const Table& table : office.db().catalog()) {
    Names fields;
    for (const Field& each : table.fields()) fields.push_back(each.name);
    for (const QString& row : office.stored(table.name(), fields)) all << table.name().text() + ": " + row;
  }
  return all;
}

class DataFixes : public OfficeTest {};

TEST_F(DataFixes, RowsThatNeedNoFixEmptyValuesAndTheLargestAmountsComeThroughAsWorkedOut) {
  makeOldRelease(*this);
  // The fee of 30 on top would no longer fit, so remittance 000003 keeps its old total of 7.00.
  const Decimal largest = Decimal::parse(u"9999999999999.99").value();
  addOld(*this, "user", {{"username", "bob"}});
  // A kind already there is kept even though the summary 會費 stands for 扣款. The summary 無此 on the
  // next row is not on file, so that kind stays empty.
  addOld(*this, "medias", {{"轉帳編號", "000002"}, {"摘要", "會費"}, {"交易別", "入帳"}});
  addOld(*this, "medias", {{"轉帳編號", "000003"}, {"摘要", "無此"}});
  addOld(*this, "mediaset", {{"轉帳人類別", "員工"}, {"轉帳人代號", "E1"}, {"摘要", "會費"}});
  // 100 + 10 + 30 = 140 replaces the stored total of 1, while the ID already there stays although
  // no payee NONE exists.
  addOld(
      *this, "rmts",
      {{"匯款編號", "000002"},
       {"收款人類別", "其他"},
       {"收款人代號", "NONE"},
       {"統一編號", "12345678"},
       {"匯款金額", 100},
       {"郵電費", 10},
       {"手續費", 30},
       {"總金額", 1}});
  addOld(*this, "rmts", {{"匯款編號", "000003"}, {"匯款金額", largest}, {"手續費", 30}, {"總金額", 7}});
  addOld(*this, "rmtset", {{"收款人類別", "員工"}, {"收款人代號", "E1"}, {"匯款金額", 200}, {"郵電費", 5}});
  // E9 has no employee row, so the company stays empty. Variable pay is 500 + 300 - 200 = 600 and
  // its tax 36. Gross is 2,400 + 800 = 3,200; deductions are 200 + 50 + 40 + 100 + 36 = 426, which
  // leaves 2,774.
  addOld(
      *this, "salmon",
      {{"年度", 89},
       {"月份", 8},
       {"員工代號", "E9"},
       {"發薪序次", "2"},
       {"basic03", 2400},
       {"minus01", 200},
       {"全勤獎金", 500},
       {"加班費", 300},
       {"固定稅額", 100},
       {"勞保費", 50},
       {"健保費", 40},
       {"免稅薪資", 999}});
  addOld(*this, "trcnl", {{"備註", ""}, {"銷帳記號", "1"}});
  // The text ends in a wide character and not in a mark, so the stored 3 stays.
  addOld(*this, "trcnl", {{"備註", "000004            退"}, {"銷帳記號", "3"}});
  addOld(
      *this, "cus",
      {{"客戶編號", "C2"},
       {"簡稱", "大昌2"},
       {"公司全銜", "大昌實業股份有限公司"},
       {"付款行庫", "0040037"},
       {"付款帳號", "11122233344"},
       {"統一編號", "12345675"},
       {"郵遞區號", "100"},
       {"公司地址", "台北市"}});
  addOld(
      *this, "sup", {{"廠商編號", "S1"}, {"簡稱", "永豐"}, {"寄帳單地址", "高雄市"}, {"公司地址", "台中市"}});
  // No client OLD exists, so this row goes, whereas the row of kind 其他 below is kept.
  addOld(*this, "ctrl", {{"交易對象", "客戶"}, {"代號", "OLD"}});
  addOld(*this, "ctrl", {{"交易對象", "其他"}, {"代號", "X1"}, {"名稱", "別人"}});
  addOld(*this, "out", {{"出貨單號", "2"}, {"合計金額", 1010}, {"稅額型態", 2}, {"折讓金額", 10}});
  // Negative amounts round away from zero: -50.5 becomes -51. Then -1,010 - 51 - 10 = -1,071, and
  // less the 61 in advance -1,132.
  addOld(*this, "out", {{"出貨單號", "3"}, {"合計金額", -1010}, {"折讓金額", 10}, {"預收金額", 61}});
  // An amount this large is left without tax: the kind still moves from 0 to 1, but tax and due
  // stay 0 and the open amount stays 5.
  addOld(*this, "out",
         {{"出貨單號", "4"}, {"合計金額", Decimal::parse(u"999999999999").value()}, {"未收金額", 5}});
  EXPECT_EQ(restart(station), "");

  const std::tuple<Name, Names, QStringList> expected[] = {
      {"user", {"username", "passwd"}, {"AMY|" + db().find("user", {"AMY"})->text("passwd"), "BOB|"}},
      {"medias", {"轉帳編號", "交易別"}, {"000001|扣款", "000002|入帳", "000003|"}},
      {"mediaset", {"摘要", "交易別"}, {"會費|扣款"}},
      {"rmts",
       {"匯款編號", "統一編號", "總金額"},
       {"000001|A123456789|130.00", "000002|12345678|140.00", "000003||7.00"}},
      {"rmtset", {"統一編號", "總金額"}, {"A123456789|205.00"}},
      {"salmon",
       {"員工代號", "發薪序次", "公司編號", "固定薪資", "免稅薪資", "非固定薪資", "非固定稅額", "應領總額",
        "所得稅", "扣款總額", "實付薪資"},
       {"E1|1|01|30,000|0|1,600|96|31,800|96|296|31,504", "E9|2||2,400|2,400|600|36|3,200|136|426|2,774"}},
      {"timon", {"員工代號", "工作天數"}, {"E1|22", "E9|0"}},
      {"trcnl", {"備註", "銷帳記號"}, {"000001             2|2", "000002|1", "|1", "000004            退|3"}},
      {"ctrl",
       {"交易對象", "代號", "名稱", "行庫代號", "帳號", "統一編號", "郵遞區號", "連絡地址"},
       {"其他|X1|別人|||||", "客戶|C1|大昌|||||",
        "客戶|C2|大昌實業股份有限公司|0040037|11122233344|12345675|100|台北市", "員工|E1|王小明||123|||",
        "廠商|S1|永豐|||||高雄市"}},
      {"out",
       {"出貨單號", "稅額型態", "營業稅", "應收金額", "未收金額"},
       {"1|1|51|1,061|1,000", "2|3|0|1,000|1,000", "3|1|-51|-1,071|-1,132", "4|1|0|0|5"}},
  };
  for (const auto& [table, fields, rows] : expected) EXPECT_EQ(stored(table, fields), rows) << table.utf8();

  const QStringList first = everything(*this);
  EXPECT_EQ(restart(station), "");
  EXPECT_EQ(everything(*this), first);
}

TEST_F(DataFixes, ARateOfZeroKeepsTheTypedTaxAndTaxFreeOvertimeIsLeftOutOfTheTaxedPay) {
  makeOldRelease(*this);
  // Automatic tax switched off becomes a rate of 0, which keeps the typed 777 and 44. Tax is 100 +
  // 44 = 144, deductions 344 and net pay 31,800 - 344 = 31,456. With UPG稅額 set, the kinds in out
  // are not moved and stay 0.
  changeOld(*this, "cfg", {{"非固定稅款自動計算", false}, {"加班費免稅", true}, {"UPG稅額", true}});
  changeOld(*this, "salmon", {{"非固定薪資", 777}, {"非固定稅額", 44}, {"固定稅額", 100}});
  EXPECT_EQ(restart(station), "");
  EXPECT_EQ(stored("salmon", {"免稅薪資", "非固定薪資", "非固定稅額", "所得稅", "扣款總額", "實付薪資"}),
            QStringList{"300|777|44|144|344|31,456"});
  EXPECT_EQ(stored("cfg", {"非固定薪資稅率"}), QStringList{"0.00"});
  EXPECT_EQ(stored("out", {"稅額型態", "營業稅"}), QStringList{"0|0"});

  // With a rate, the overtime is tax-free and so not taxed: 1,000 - 200 + 500.
  change("cfg", {}, {{"非固定薪資稅率", 0.06_d}});
  eraseFile(station.folder().filePath("FIXVER.TXT"));
  EXPECT_EQ(restart(station), "");
  EXPECT_EQ(stored("salmon", {"免稅薪資", "非固定薪資", "非固定稅額", "實付薪資"}),
            QStringList{"300|1,300|78|31,422"});
}

TEST_F(DataFixes, TheLevelInTheFileDecidesWhetherTheyRunComparedAsText) {
  const QString level = station.folder().filePath("FIXVER.TXT");
  // As text, 25501, 3 and 30001 sort before 30002, so the fixes run. 4 sorts after it although it
  // is the smaller number, and they are skipped. An absent file also lets them run.
  for (const auto& [before, mends, after] :
       {std::tuple<QString, bool, QString>{"", true, "30002"},
        {"25501", true, "30002"},
        {"3", true, "30002"},
        {"30001", true, "30002"},
        {"30002", false, "30002"},
        {"4", false, "4"}}) {
    add("rmts", {{"匯款編號", "000001"}, {"匯款金額", 100}, {"手續費", 30}, {"總金額", 1}});
    before.isEmpty() ? eraseFile(level) : writeFile(level, before.toLatin1());
    EXPECT_EQ(restart(station), "");
    EXPECT_EQ(stored("rmts", {"總金額"}), QStringList{mends ? "130.00" : "1.00"}) << before.toStdString();
    EXPECT_EQ(readFile(level), after.toLatin1()) << before.toStdString();
    Transaction transaction(db());
    db().from("rmts").remove();
    transaction.commit();
  }
}

}  // namespace
}  // namespace qorin::test
