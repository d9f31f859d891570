/*
 * Tests the directory of banks and branches, first through its maintenance screen and then through
 * the load of a fixed-width file. Banks live in bankall, branches in bankall1, and a loaded file
 * passes through bif. Most tests take a snapshot with directory() and compare it after an action
 * that must change nothing. Files are put together from record() and written before the load that
 * reads them.
 */
#include "masterdata/rules/directoryload.h"
#include "masterdata/screens/國內銀行資料.h"
#include "platform/files/file.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

using namespace masterdata;

class Directory : public ScreenTest {
 protected:
  // The two codes are joined without a separator, so bank 888 and branch 0021 read as 8880021.
  QString shownBranch() const {
    return ui.text("銀行代號") + ui.text("分行代號") + " " + ui.text("銀行名稱");
  }
  QStringList directory() {
    // Bank rows come first, then branch rows, in one list that a single comparison can cover.
    return stored("bankall", {"銀行代號", "銀行名稱", "全銜"}) +
           stored("bankall1", {"銀行代號", "分行代號", "分行名稱", "全銜", "電話"});
  }
  void breakBranchWrites() {
    // A temporary trigger belongs to this connection and stays until it is dropped, so a test that
    // wants to write branches again has to drop it.
    db().connection().run(
        "CREATE TEMP TRIGGER broken BEFORE INSERT ON bankall1 BEGIN SELECT RAISE(ABORT, 'broken'); END");
  }
  // Builds one line of 7 + 20 + 120 + 15 = 162 bytes plus the line end. Padding follows the
  // conversion to cp950, because widths count bytes and a Chinese character takes two. Too long a
  // value is not cut but lengthens the line.
  static QByteArray record(const char* codes, const QString& name, const QString& title,
                           const char* tel = "") {
    return QByteArray(codes).leftJustified(7) + cp950(name).leftJustified(20) +
           cp950(title).leftJustified(120) + QByteArray(tel).leftJustified(15) + "\r\n";
  }
  void writeBif(const QByteArray& bytes) { writeFile(station.folder().filePath("bif.txt"), bytes); }
};

TEST_F(Directory, TheBankCodeOfAStoredBranchOnlyLeadsToAnotherBank) {
  const QStringList before = directory();
  open("國內銀行資料");
  ui.alt('N');
  ui.fill("銀行代號", "888");
  EXPECT_EQ(shownBranch(), "8880021 岱沐商銀");
  ui.screenshot("國內銀行資料");
  ui.fill("銀行代號", "777");
  EXPECT_EQ(ui.ok(), "無此銀行代號");
  EXPECT_EQ(shownBranch(), "8880021 岱沐商銀");
  ui.fill("銀行代號", "881");
  EXPECT_EQ(shownBranch(), "8810017 青嶼銀行");
  EXPECT_EQ(ui.focused(), "分行代號");

  ui.page("瀏覽");
  ui.key(Qt::Key_Down);
  ui.screenshot("國內銀行資料-瀏覽");
  EXPECT_EQ(ui.currentRow(1), 2);
  ui.alt('P');
  EXPECT_THAT(
      print(), AllOf(Has("882 禾川商業銀行"), Has("8820015 禾川銀行營業部 禾川商業銀行營業部 (06) 2550301")));
  EXPECT_EQ(directory(), before);
}

TEST_F(Directory, ABankComesWithItsFirstBranchAndGoesWithItsLast) {
  open("國內銀行資料");
  ui.alt('A');
  ui.type("77\n");
  EXPECT_EQ(ui.ok(), "銀行代號錯誤");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "銀行代號錯誤");
  ui.fill("銀行代號", "777");
  ui.type("松濤銀行\n松濤商業銀行\n");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "分行代號不可空白");
  // A bank may not be stored without a branch, so the refused save leaves no bank row either.
  EXPECT_FALSE(db().find("bankall", {"777"}));
  ui.fill("分行代號", "0001");
  breakBranchWrites();
  ui.alt('S');
  ui.ok();
  // The failed branch insert must take the bank row with it, as both belong to one save.
  EXPECT_FALSE(db().find("bankall", {"777"}));
  db().connection().run("DROP TRIGGER broken");
  ui.alt('S');
  // The new branch has no name of its own typed in and takes the short name of its bank.
  EXPECT_THAT(directory(), AllOf(Contains("777|松濤銀行|松濤商業銀行"), Contains("777|0001|松濤銀行||")));

  ui.fill("銀行名稱", "松濤商銀");
  ui.alt('T');
  ui.yes();
  EXPECT_THAT(directory(), Contains("777|松濤商銀|松濤商業銀行"));

  // An incoming cheque that names the branch blocks its deletion until the reference is emptied.
  add("chki", {{"付款行庫", "7770001"}});
  ui.alt('D');
  EXPECT_EQ(ui.ok(), "本分行資料使用中不可刪除");
  change("chki", {}, {{"付款行庫", ""}});
  ui.alt('D');
  EXPECT_EQ(ui.yes(), "確定刪除松濤銀行資料?");
  EXPECT_FALSE(db().find("bankall", {"777"}));
  EXPECT_EQ(shownBranch(), "8880032 岱沐商銀");
}

TEST_F(Directory, AddNewStartsTheBranchThatAnotherScreenAsksFor) {
  Context context{station, window, printers};
  const auto addNew = [&](const QString& code) {
    // The screen's exec() blocks until it is closed, so it runs through ui.run while the test goes
    // on typing. The screen refers to context, which must outlive it.
    ui.run([&context, code] {
      國內銀行資料 screen(context);
      screen.AddNew(code);
      screen.exec();
    });
  };
  addNew("8810099");
  ui.alt('S');
  ui.alt('X');
  EXPECT_THAT(directory(), Contains("881|0099|青嶼銀行||"));
  setRight(6, Access::ReadOnly);
  addNew("8810098");
  EXPECT_THAT(ui.ok(), Has("權限"));
  EXPECT_EQ(ui.title(), "");
}

TEST_F(Directory, TheSampleFileHoldsWhatAFirstInstallationDoes) {
  const QStringList installed = directory();
  // This extra branch is absent from the sample file; the load replaces the directory, so it has
  // to be gone afterwards.
  add("bankall1", {{"銀行代號", "777"}, {"分行代號", "0001"}});
  open("loadbank");
  EXPECT_EQ(ui.yes(), "請先確認所有使用者已退出系統?");
  ui.screenshot("載入最新銀行資料");
  ui.click("瀏覽");
  ui.chooseFile(station.folder().filePath("bif.txt"));
  ui.alt('S');
  EXPECT_EQ(ui.title(), "");
  EXPECT_EQ(directory(), installed);
}

TEST_F(Directory, ALoadTidiesTheRecords) {
  // Leading blanks go, full-width letters become plain ones, and the record without any code is
  // dropped. Telephones get their area code in brackets: 0372550100 becomes (037) 2550100, and an
  // empty one becomes (). The characters 許功蓋 have a backslash as second byte in Big5 and must
  // survive.
  station.drives().write(
      "A:\\new.txt",
      record("888", " 岱沐商銀", " 岱沐商業銀行總行") + record("", "空白", "") +
          record("7770001", "　ＡＢＣ許功蓋", "松濤分行", " 02 25550100") +
          record("   0002", "無銀行", "", "0372550100") + record("8880010", "營業部", ""));
  logerror errors;
  EXPECT_TRUE(loadDirectory(station, "A:\\new.txt", errors));
  EXPECT_EQ(directory(), (QStringList{"888|岱沐商銀|岱沐商業銀行總行", "|0002|無銀行||(037) 2550100",
                                      "777|0001|ABC許功蓋|松濤分行|(02) 25550100", "888|0010|營業部||()"}));
}

TEST_F(Directory, ALoadThatFailsLeavesTheDirectoryAsItWas) {
  const QStringList before = directory();
  const auto load = [this](const QString& name = "bif.txt") {
    logerror errors;
    // A load can fail by throwing or by logging, so both texts are joined and an empty result
    // means success.
    const QString refusal = refusalOf([&] { loadDirectory(station, name, errors); });
    return refusal + errors.messages().join('\n');
  };
  EXPECT_THAT(load("none.txt"), Has("none.txt"));
  // Padded to the full 162 bytes, so that the invalid characters are what is refused and not the
  // length.
  writeBif(QByteArray("888    \xff\xff").leftJustified(162) + "\r\n");
  EXPECT_THAT(load(), Has("Big5"));
  // The refusal says which line lacks what, counting the file's lines as an editor does.
  for (const auto& [bytes, lack] :
       {std::pair{record("888", "別家", "別家商業銀行"),
                  "第 1 行是銀行代號 888 的總行，但全銜「別家商業銀行」不是以「岱沐商業銀行」開頭."},
        {record("8880010", "營業部", "") + "\r\n" + record("888", "岱沐", "別家商業銀行"),
         "第 3 行是銀行代號 888 的總行，但全銜「別家商業銀行」不是以「岱沐商業銀行」開頭."},
        {record("8880010", "營業部", "") + record("777", "別家", "岱沐商業銀行"),
         "檔案中沒有銀行代號 888、分行代號空白、全銜以「岱沐商業銀行」開頭的總行資料."}}) {
    writeBif(bytes);
    EXPECT_EQ(load(), "資料檔資料內容或格式錯誤\n" + QString(lack));
  }
  writeBif(record("888", "別家", "別家商業銀行"));
  load();
  // A file refused for its content has already reached bif; the directory proper is what stays
  // untouched.
  EXPECT_EQ(stored("bif", {"shortname"}), QStringList{"別家"});

  writeBif(record("888", "岱沐", "岱沐商業銀行") + record("8880010", "營業部", ""));
  {
    const auto other = colleague();
    other->presence();
    EXPECT_THAT(load(), Has("其他工作站"));
  }
  breakBranchWrites();
  EXPECT_NE(load(), "");
  EXPECT_EQ(directory(), before);
}

TEST_F(Directory, LinesOfAnotherLengthAreListedAndNothingIsLoaded) {
  const QStringList before = directory() + stored("bif", {"bank", "branch"});
  writeBif(
      record("888", "岱沐", "岱沐商業銀行") + record("8880010", "營業部", "") +
      record("8880021", "台中", "").chopped(3) + "\r\n" + record("8880032", "高雄", "", "07 2555012345678"));
  open("loadbank");
  ui.yes();
  ui.alt('S');
  ui.screenshot("載入最新銀行資料-錯誤");
  EXPECT_THAT(ui.errors(),
              ElementsAre("第 3 行長 161 位元組，應為 162 位元組", "第 4 行長 163 位元組，應為 162 位元組"));
  EXPECT_EQ(ui.title(), "載入最新銀行資料");
  // Wrong lengths are found before anything is written, so even bif keeps its rows.
  EXPECT_EQ(directory() + stored("bif", {"bank", "branch"}), before);
}

}  // namespace
}  // namespace qorin::test
