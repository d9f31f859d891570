/*
 * Plays a small media screen from the user's side, and reads back files returned from a bank: keys
 * and clicks go in, while messages, disk files and stored rows are checked. Sender supplies the
 * records and the printout; MediaForm runs the picking, the drive question, the writing and the
 * closing. The Media fixture stores two remittances before each test. Tests of a failure upset the
 * drive, the database or a row, and then check that no half of a sending stays behind.
 */
#include "platform/files/file.h"
#include "shell/forms/mediaform.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

/// A media screen in small: two files of one record for each ticked remittance.
class Sender : public MediaForm {
 public:
  explicit Sender(Context& context)
      : MediaForm(context, {.caption = "送件", .使用權限系統編碼 = 15, .nothingTicked = "未選取"}) {
    content({{pickGrid("rmtspick", "挑選", {"匯款編號", "匯款金額"})}});
    buttons({picks().allButton(), picks().noneButton(), writeButton(), printButton(), cancelButton()});
    picks().offer(database().from("rmts").all());
  }

 protected:
  // Hands the same set of records to both files, so their contents are equal. A value that does
  // not fit is reported in errors under the row's number, not cut to size.
  MediaBatch build(const RowSet& ticked, logerror& errors) override {
    // A record is nine bytes before its line end. The amount has five digits, two of them
    // decimals, so 5 becomes 00500 and 999.99 is the most it holds; the note has four bytes, just
    // enough for 貨款 in cp950.
    RowSet records(Fields{C("金額", 5), C("備註", 4)});
    for (const Row& row : ticked) {
      RecordWriter(records.append(), row.text("匯款編號"), errors)
          .amount("金額", row.number("匯款金額"))
          .text("備註", row.text("備註"));
    }
    return {kRMT0, ticked, {{"one.dat", records}, {"two.dat", records}}, {{"匯款日期", today()}}};
  }
  void print(const MediaBatch& written) override {
    fnprint({.title = "送件單", .columns = {"匯款編號"}}, written.rows);
  }
};

class Media : public ScreenTest {
 protected:
  Media() {
    add("rmts", {{"匯款編號", "000001"}, {"匯款金額", 5}, {"備註", "貨款"}});
    add("rmts", {{"匯款編號", "000002"}, {"匯款金額", 6}});
  }
  // Stops at the drive question. Nothing is written before the test confirms it, so rows can still
  // be changed in between.
  void tickAllAndWrite() {
    ui.run([this] { Sender(window.context()).exec(); });
    ui.alt('A');
    ui.alt('Y');
  }
  QStringList filesOn(const char* drive) { return QDir(onDrive(drive)).entryList(QDir::Files); }
  // The target drive is left to the caller, since a test may have put files there itself.
  void expectNothingSent() {
    EXPECT_FALSE(db().from("logfile").exists());
    EXPECT_FALSE(db().from("rmts").where(field("交易號碼").isSet()).exists());
    EXPECT_EQ(filesOn("C:"), QStringList());
  }
};

TEST_F(Media, TickWriteLogStampAndPrintBeforeClosing) {
  // Starts from 2, so the 1 expected near the end must come from what the screen did.
  change("cfg", {}, {{"媒體中文內碼", 2}});
  ui.run([this] { Sender(window.context()).exec(); });
  ui.alt('Y');
  EXPECT_EQ(ui.ok(), "未選取");
  ui.clickCell(0, "挑選");
  ui.alt('Y');
  ui.choose("磁碟機", "B");
  ui.screenshot("資料轉入磁片");
  // Drive B: fails but the question stays open, so A: can be chosen without ticking again.
  EXPECT_THAT(writeDiskette(), Has("磁碟機 B:"));
  ui.choose("磁碟機", "A");
  ui.click("確定");
  EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
  ui.screenshot("存入媒體完成");
  EXPECT_EQ(ui.ok(), "存入媒體完成->A:\\one.dat, A:\\two.dat");
  EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
  EXPECT_THAT(ui.ok(), Has("請按<印表>"));
  EXPECT_EQ(readFile(onDrive("A:\\two.dat")), cp950("00500貨款\r\n"));
  EXPECT_EQ(filesOn("A:") + filesOn("C:"), (QStringList{"one.dat", "two.dat"}));
  // Only the first row was ticked, so the second keeps its three columns empty.
  EXPECT_EQ(stored("rmts", {"已存入磁片", "交易號碼", "匯款日期"}), (QStringList{"✓|0001|115/12/26", "||"}));
  EXPECT_EQ(stored("logfile", {"交易時間", "交易名稱", "交易代碼"}),
            QStringList{"115/12/26 14:05:09|匯款作業|RMT0"});
  EXPECT_EQ(cfg(db()).integer("媒體中文內碼"), 1);
  EXPECT_FALSE(ui.isEnabled("存入磁片"));
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.ok(), "已存入磁片之記錄,必須同時印表出來");
  ui.alt('P');
  EXPECT_THAT(print(), Has("000001"));
  ui.alt('C');
  EXPECT_EQ(ui.yes(), "請確認報表已印出?");
  EXPECT_EQ(ui.title(), "");
}

TEST_F(Media, WhenOneFileFailsTheDriveIsAsItWas) {
  station.drives().write("A:\\one.dat", "yesterday");
  // A folder of that name makes the second file impossible to write. filesOn lists files only, so
  // the folder does not show in the check below.
  makeFolder(onDrive("A:\\two.dat"));
  tickAllAndWrite();
  EXPECT_THAT(writeDiskette(), Has("無法寫入 A:\\two.dat"));
  EXPECT_EQ(filesOn("A:"), QStringList{"one.dat"});
  EXPECT_EQ(readFile(onDrive("A:\\one.dat")), "yesterday");
  expectNothingSent();
}

TEST_F(Media, WhenTheCommitFailsTheFilesAreTakenBack) {
  tickAllAndWrite();
  const auto other = colleague();
  // The colleague's open transaction has read rmts, which is enough to hold up the commit here.
  // The patience of 1 keeps the wait short.
  other->database().connection().run("BEGIN");
  other->database().from("rmts").count();
  db().connection().setPatience(1);
  EXPECT_THAT(writeDiskette(), Has("使用中"));
  EXPECT_EQ(filesOn("A:"), QStringList());
  expectNothingSent();
}

TEST_F(Media, ARowChangedOrSentElsewhereStopsTheWholeDiskette) {
  add("rmts", {{"匯款編號", "000003"}});
  tickAllAndWrite();
  // The account number is in none of the records, yet changing it stops the sending. Row 000002 is
  // unchanged and so not named, but it does not go out either.
  change("rmts", field("匯款編號") == "000001", {{"收款人帳號", "9"}});
  change("rmts", field("匯款編號") == "000003", {{"已存入磁片", true}});
  ui.click("確定");
  EXPECT_THAT(ui.errors(), testing::ElementsAre(Has("000001"), Has("000003")));
  EXPECT_EQ(filesOn("A:"), QStringList());
  expectNothingSent();
}

TEST_F(Media, WhatARecordCannotCarryIsARecordError) {
  change("rmts", field("匯款編號") == "000001", {{"匯款金額", -1}, {"備註", "a\nb"}});
  // With two decimals 1000 becomes 100000, six digits for a field of five. The errors of both rows
  // are gathered, not just the first.
  change("rmts", field("匯款編號") == "000002", {{"匯款金額", 1000}});
  tickAllAndWrite();
  EXPECT_EQ(ui.errors(), (QStringList{"000001金額不可為負數", "000001備註含有換行或無法使用的字元",
                                      "000002金額超過媒體檔的位數"}));
  expectNothingSent();
}

TEST_F(Media, AReadOnlyRightCannotWrite) {
  // 15 is the number that Sender gives as its 使用權限系統編碼. The title shows that no drive question
  // opened.
  setRight(15, Access::ReadOnly);
  tickAllAndWrite();
  EXPECT_EQ(ui.title(), "送件");
}

TEST_F(Media, TransactionNumbersGoOnInLetters) {
  Transaction transaction(db());
  // Each last number sorts after those already logged, also as text: 0999, 1000, 9999, A000, A999.
  for (const auto& [last, next] : {std::pair{"0999", "1000"}, {"9999", "A000"}, {"A999", "B000"}}) {
    db().insert("logfile", {{"交易號碼", last}});
    EXPECT_EQ(logTransaction(db(), kTRF9, now), next);
  }
}

TEST_F(Media, ReturnFilesPassThroughTheConverterOnlyWhenAskedTo) {
  const Table layout({}, {C("text", 6)});
  const auto read = [&] { return printedRows(copyfrom(station, "A:\\trf9.dat", layout), {"text"}); };
  EXPECT_EQ(refusalOf(read), "媒體檔案:A:\\trf9.dat不存在");
  // Written in capitals and read by a name in small letters, so the case of the name must not
  // matter.
  station.drives().write("A:\\TRF9.DAT", cp950("中文\r\n"));
  EXPECT_EQ(read(), QStringList{"中文"});
  change("cfg", {}, {{"媒體中文內碼", 2}});
  // A4A4 is 中 in cp950: with the setting at 2 the converter refuses that text, while plain ASCII
  // still passes below.
  EXPECT_THAT(refusalOf(read), Has("A4A4"));
  EXPECT_EQ(filesOn("C:"), QStringList{"qorinyy.txt"});
  station.drives().write("A:\\TRF9.DAT", "plain\r\n");
  EXPECT_EQ(read(), QStringList{"plain"});

  const QString converter = home.filePath("CONVERT.com");
  QFile::copy(outsideProgram("CONVERT.com"), converter);
  // A table of one pair shows the converter by itself: E0A1 becomes A4A4, and the single byte 1
  // before it stays as it is.
  writeFile(home.filePath("CONVERT.TBL"), "E0A1 A4A4\n");
  station.drives().write("C:\\in", "1\xE0\xA1");
  outputOf(converter, {"/TCA", "c:\\in", "/BIG5", "c:\\out"});
  EXPECT_EQ(station.drives().read("C:\\out"), cp950("1中"));
}

}  // namespace
}  // namespace qorin::test
