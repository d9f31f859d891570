/*
 * Tests the database layer and the row sets it fills: exact values, conditions, nested
 * transactions, conflicts, running numbers, locks between workstations and the release of memory.
 * Most tests work on the station of the fixture; a colleague stands for a second workstation
 * within this process, and one test starts the program again to have a real second process.
 * Refusals are compared by their message, where an empty one means that nothing was refused. Tests
 * of locks depend on the order in which holders come and go.
 */
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <thread>

#include "platform/files/file.h"
#include "platform/store/presence.h"
#include "platform/store/serial.h"
#include "platform/system/lettinggo.h"
#include "support/office.h"

namespace qorin::test {
namespace {

using Store = OfficeTest;

TEST_F(Store, KeepsValuesExactlyAndOrdersByBig5) {
  // By Unicode these would be 丁 中 乙.
  for (const char* code : {"中", "乙", "丁", "A", ""})
    add("pro", {{"貨品編號", code}, {"單價", 9999999999999999.99_d}});
  // The Big5 codes are A441 for 乙, A442 for 丁 and A4A4 for 中; the empty key comes before them all.
  EXPECT_EQ(stored("pro", {"貨品編號"}), (QStringList{"", "A", "乙", "丁", "中"}));
  // Blanks at the end of a key do not count when a row is looked up.
  EXPECT_EQ(db().find("pro", {"丁  "})->number("單價"), 9999999999999999.99_d);
  EXPECT_EQ(db().reread(add("logfile", {{"交易時間", now}}))->printed("交易時間"), "115/12/26 14:05:09");
}

TEST_F(Store, TypedTextIsOnlyEverAValue) {
  for (const char* name : {"a'b", "a%b", "a[b]", "a?b", "許", "\\"}) add("pro", {{"貨品編號", name}});
  const auto count = [&](const Condition& test) { return db().from("pro").where(test).count(); };
  const field code("貨品編號");
  EXPECT_EQ(count(code == "' OR 1=1 --"), 0);
  EXPECT_EQ(count(code.contains("%")), 1);
  // The second byte of 許 in Big5 is 5C, the code of the backslash. A search by bytes would find
  // two rows here.
  EXPECT_EQ(count(code.contains("\\")), 1);
  // The star stands for any run of characters, but the bracket, like the question mark below,
  // stands for itself. Neither pattern covers the whole name it finds, so a match need not reach
  // the name's end.
  EXPECT_EQ(count(code.matches("*[b")), 1);
  EXPECT_EQ(count(code.matches("a?")), 1);
  EXPECT_EQ(count(code.startsWith("a")), 4);
}

TEST_F(Store, AnUnfinishedTransactionLeavesNothing) {
  // Writing outside a transaction is an error of the program, not a refusal meant for the user.
  EXPECT_THROW(db().insert("pro", {}), std::logic_error);
  {
    Transaction outer(db());
    db().insert("pro", {{"貨品編號", "KEPT"}});
    // The amount is too large for its field, and the exception leaves the block before the inner
    // transaction is committed. That takes back LOST alone; the outer one can still commit KEPT.
    EXPECT_THAT(refusalOf([&] {
                  Transaction inner(db());
                  db().insert("pro", {{"貨品編號", "LOST"}});
                  db().insert("emp", {{"勞保費", 100000}});
                }),
                Has("勞保費"));
    outer.commit();
    // This one goes out of scope without a commit, so the removal of all rows is undone.
    Transaction abandoned(db());
    db().from("pro").remove();
  }
  EXPECT_EQ(stored("pro", {"貨品編號"}), QStringList{"KEPT"});
}

TEST_F(Store, RefusesToOverwriteOrDeleteSomeoneElsesChange) {
  const Row asRead = add("pro", {{"貨品編號", "A"}});
  Row edited = asRead;
  edited.set("單價", 1);
  // The stored row now differs from the one read before, though in another field than the edited
  // one. That is enough for a conflict: changes are not merged field by field.
  change("pro", {}, {{"進價", 2}});
  Transaction transaction(db());
  EXPECT_THROW(db().update(asRead, edited), Conflict);
  EXPECT_THROW(db().remove(asRead), Conflict);
}

TEST_F(Store, WindowsStepThroughEqualKeys) {
  // All three rows share the first number, so a step that compared that number alone would skip
  // the others or return the same row again.
  for (const char* account : {"01", "02", "03"})
    add("chkobook", {{"起始票號", "AB0000001"}, {"付款銀行編號", account}});
  const Query books = db().from("chkobook");
  EXPECT_EQ(printedRows(books.after(*books.first(), 5), {"付款銀行編號"}), (QStringList{"02", "03"}));
  EXPECT_EQ(printedRows(books.before(*books.last(), 5), {"付款銀行編號"}), (QStringList{"01", "02"}));
}

TEST_F(Store, RunningNumbersPassOverTypedKeysAndStopAtTheirWidth) {
  EXPECT_EQ(Serial(db().from("rmts"), "匯款編號").next(), "000001");
  for (const char* key : {"000041", "0000A1", "X", "99"}) add("rmts", {{"匯款編號", key}});
  // Keys with letters and the short 99 are passed over, so the highest number that counts is
  // 000041.
  EXPECT_EQ(Serial(db().from("rmts"), "匯款編號").next(), "000042");
  add("rmts", {{"匯款編號", "999999"}});
  // The number after 999999 would need a seventh digit, and is refused rather than cut or started
  // again at 1.
  EXPECT_THAT(refusalOf([&] { Serial(db().from("rmts"), "匯款編號").next(); }), Has("匯款編號"));
}

TEST_F(Store, ABusyDatabaseGivesAPlainMessage) {
  const auto other = colleague();
  const Transaction held(other->database());
  // Less patience makes the refusal come soon, as the other transaction stays open for the whole
  // test.
  db().connection().setPatience(1);
  EXPECT_THAT(refusalOf([&] { add("pro", {}); }), Has("其他工作站使用中"));
}

TEST_F(Store, WorkThatNeedsTheDataAloneExcludesOtherWorkstations) {
  auto other = colleague();
  EXPECT_THAT(refusalOf([&] { Presence::Alone alone(station.presence()); }), Has("其他工作站正在使用"));
  EXPECT_THAT(refusalOf([&] { Presence::Alone alone(other->presence()); }), Has("其他工作站正在使用"));
  // The colleague's presence must end first, or taking the data alone below would be refused
  // again.
  other.reset();
  {
    const Presence::Alone alone(station.presence());
    EXPECT_THAT(refusalOf([&] { colleague(); }), Has("請稍候"));
  }
  EXPECT_EQ(refusalOf([&] { colleague(); }), "");
}

// The other workstation is this test program again, started with the folder to be present in: the locks
// then hold between two processes, as they must between two PCs on one share.
TEST(OtherProgram, IsPresentUntilTold) {
  const QString folder = qEnvironmentVariable("QORIN_PRESENT_IN");
  if (folder.isEmpty()) GTEST_SKIP() << "started only by the test below";
  const Presence presence(QDir(folder).filePath("database/inuse.lck"));
  // Written after the presence is taken, so that whoever sees this file knows that the lock is
  // held.
  writeFile(QDir(folder).filePath("present"), "");
  // The limit ends this process even if the test that started it fails before it writes the file
  // to leave.
  const QDeadlineTimer patience(60'000);
  while (!QFileInfo::exists(QDir(folder).filePath("leave")) && !patience.hasExpired()) QThread::msleep(10);
}

TEST_F(Store, AnotherRunningProgramKeepsTheDataFromBeingAlone) {
  QProcess other;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QORIN_PRESENT_IN", station.folder().path());
  other.setProcessEnvironment(environment);
  other.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OtherProgram.IsPresentUntilTold"});
  const QDeadlineTimer patience(60'000);
  while (!station.folder().exists("present") && !patience.hasExpired()) QThread::msleep(10);
  ASSERT_TRUE(station.folder().exists("present")) << other.readAllStandardOutput().toStdString();
  EXPECT_THAT(refusalOf([&] { Presence::Alone alone(station.presence()); }), Has("其他工作站正在使用"));
  writeFile(station.folder().filePath("leave"), "");
  // The lock goes with the other process, so the check that follows has to wait for its end.
  ASSERT_TRUE(other.waitForFinished(60'000));
  EXPECT_EQ(refusalOf([&] { Presence::Alone alone(station.presence()); }), "");
}

// A set's values live in an arena of its own, and every way of making a set puts them there: it goes back
// when the set and the last row moved out of it have gone, on whichever thread; a row or set copied out
// stands alone.
TEST_F(Store, ASetsMemoryGoesBackWithItsLastRowAndWhatWasCopiedOutStandsAlone) {
  const Fields fields = {C("名稱", 20), N("金額", 10)};
  const auto source = [&] {
    RowSet rows(fields);
    for (int n = 0; n < 5'000; ++n) rows.append({{"名稱", QString::number(n)}, {"金額", n}});
    return rows;
  };
  // Each entry derives a set from a source that is destroyed right afterwards, so values still
  // borrowed from the source would show.
  const std::vector<std::pair<const char*, std::function<RowSet(const RowSet&)>>> derivations = {
      {"copied", [](const RowSet& rows) { return rows; }},
      {"filtered", [](const RowSet& rows) { return rows.filtered([](const Row&) { return true; }); }},
      {"extended", [](const RowSet& rows) { return rows.extended({L("記號")}, [](Row&) {}); }},
      {"appended",
       [&](const RowSet& rows) {
         RowSet wider(fields + Fields{L("記號")});
         wider.appendAll(rows);
         for (const Row& row : rows) wider.append(Row(row));
         return wider;
       }},
      {"selected",
       [&](const RowSet&) {
         return db().select(
             fields,
             "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 4999) "
             "SELECT CAST(x AS TEXT), x FROM n");
       }},
  };
  // Other sets may hold chunks already; the checks compare with this count and not with zero.
  const long none = RowArena::chunksHeld();
  for (const auto& [how, derive] : derivations) {
    SCOPED_TRACE(how);
    std::optional<RowSet> made;
    {
      const RowSet rows = source();
      ASSERT_GT(RowArena::chunksHeld(), none);
      made.emplace(derive(rows));
    }
    EXPECT_GT(RowArena::chunksHeld(), none) << "the values are not the set's";
    // The appended set holds the source twice, 10,000 rows, so the size is checked as a multiple.
    EXPECT_EQ(made->size() % 5'000, 0);
    EXPECT_EQ(made->back().text("名稱"), "4999");
    EXPECT_EQ(made->back().number("金額"), 4'999);
    made.reset();
    EXPECT_EQ(RowArena::chunksHeld(), none);
  }

  std::optional<Row> moved;
  std::optional<Row> copied;
  {
    RowSet rows = source();
    // The moved row takes its values along and keeps their arena alive, even after the set is
    // cleared, filled again and destroyed.
    moved.emplace(std::move(rows[4'000]));
    copied.emplace(rows[4'001]);
    rows.clear();
    rows.append({{"名稱", "後來"}});
    EXPECT_EQ(rows.back().text("名稱"), "後來");
  }
  EXPECT_GT(RowArena::chunksHeld(), none) << "the row moved out holds its values";
  moved->set("名稱", "七");
  EXPECT_EQ(moved->text("名稱"), "七");
  std::thread([&] { moved.reset(); }).join();
  EXPECT_EQ(RowArena::chunksHeld(), none);
  // The arena has gone by now, so the copied row can only be reading values of its own.
  EXPECT_EQ(copied->text("名稱"), "4001");

  // What is let go goes whole, on another thread.
  std::thread::id freedOn;
  struct Held {
    RowSet rows;
    std::unique_ptr<int, std::function<void(int*)>> note;
  };
  // The note's deleter records the thread on which the whole structure is freed.
  letGoElsewhere(Held{source(), {new int, [&](int* note) {
                                   freedOn = std::this_thread::get_id();
                                   delete note;
                                 }}});
  waitUntilLetGo();
  // An id made by default belongs to no thread, so this shows that the deleter ran, and the next
  // line that it ran elsewhere.
  EXPECT_NE(freedOn, std::thread::id());
  EXPECT_NE(freedOn, std::this_thread::get_id());
  EXPECT_EQ(RowArena::chunksHeld(), none);
}

}  // namespace
}  // namespace qorin::test
