/*
 * Tests the entry of received notes in b1收票作業 and their collection, which writes the chosen notes
 * to A:\trf8.dat. A note goes from the boxes into chki and is offered for collection while it is
 * open. Once written, it carries 已存入磁片, its 託收日期 and the transaction number that logfile also
 * holds. The collection is opened from the entry screen, so closing it leads back there. The tests
 * compare stored rows, the bytes of the file and printed pages, and check that a refused or
 * cancelled transfer leaves no trace.
 */
#include "notes/fixture.h"
#include "platform/files/file.h"

namespace qorin::test {
namespace {

using ReceivedNotes = NotesTest;

class Collection : public NotesTest {
 protected:
  void openCollection() {
    open("b1收票作業");
    ui.alt('P');
  }
  QStringList candidates() { return ui.rows({"序號"}); }
};

TEST_F(ReceivedNotes, ANoteIsEnteredSentAndFollowedToItsOutcome) {
  open("b1收票作業");
  // An empty line leaves a box as it is. The expected day of cashing is filled in as the day after
  // the due date: 116/01/31 gives 116/02/01.
  ui.type("ab1234567\n1160131\n\n\n128500.5\n8880021\n123456789\n01\n");
  ui.choose("發票人", "客戶");
  ui.type("\tc001\n十一月貨款\n\n");
  EXPECT_THAT(stored("chki", {"序號", "收票日期", "預定兌現日", "付款人"}),
              ElementsAre("000001|115/12/26|116/02/01|大昌貿易股份有限公司"));
  ui.screenshot("收票管理");

  ui.alt('P');
  ui.alt('A');
  ui.alt('T');
  writeDiskette();
  // One record of fixed width, 160 bytes and a line end. The names are padded to 40 and 30 bytes
  // of cp950, where a Chinese character takes two. The amount is in cents with leading zeros:
  // 128,500.50 becomes 000000012850050.
  EXPECT_EQ(
      readFile(onDrive("A:\\trf8.dat")),
      cp950("00110000015"
            "晴天實業股份有限公司                    "
            "5"
            "AB1234567"
            "01160131"
            "123456789     "
            "大昌貿易股份有限公司          "
            "000000012850050"
            "8880021"
            " "
            "001"
            "000001"
            "              "
            "0\r\n"));
  EXPECT_THAT(stored("logfile", {"交易號碼", "交易名稱", "交易代碼"}), ElementsAre("0001|代收票據|TRF8"));
  // The collection does not close until what was written has been printed as well.
  ui.alt('C');
  EXPECT_EQ(ui.ok(), "已存入磁片之記錄,必須同時印表出來");
  ui.alt('P');
  EXPECT_THAT(
      print(), AllOf(Has("AB1234567 116/01/31 8880021"), Has("128,500.50"), Has("壹拾貳萬捌仟伍佰元伍角整")));
  ui.alt('C');
  ui.yes();

  // What went into the file is now locked on the entry screen, while the outcome can still be
  // ticked.
  EXPECT_EQ(ui.text("託收日期"), "0115/12/26");
  for (const char* caption : {"票據到期日", "票據金額", "付款行庫", "發票人帳號", "存款銀行", "發票人"})
    EXPECT_FALSE(ui.isEnabled(caption)) << caption;
  ui.click("已兌現");
  ui.alt('S');
  EXPECT_THAT(
      stored("chki", {"已存入磁片", "交易號碼", "已兌現", "兌現日期"}), ElementsAre("✓|0001|✓|115/12/26"));
  ui.page("瀏覽");
  ui.screenshot("收票管理-瀏覽");
  EXPECT_THAT(ui.rows({"付款行庫名稱", "存款銀行名稱"}), ElementsAre("岱沐商銀台中分行|岱沐商銀營業部"));
}

TEST_F(ReceivedNotes, WhatIsMissingIsAskedForInOrder) {
  addReceived();
  open("b1收票作業");
  ui.alt('A');
  ui.fill("票據號碼", "AB0000001");
  EXPECT_THAT(ui.ok(), Has("已存在"));
  // Each save names only the first thing missing, and filling it lets the next save get one step
  // further. The number is asked for first because the duplicate was not kept.
  const QStringList steps[] = {
      {"票據號碼不可空白!", "票據號碼", "X1"},
      {"票據金額不可空白!", "票據金額", "5"},
      {"存款銀行不可空白", "存款銀行", "01"},
      {"票到期日不可空白", "票據到期日", "1150101"}};
  for (const QStringList& step : steps) {
    ui.alt('S');
    EXPECT_EQ(ui.ok(), step[0]);
    ui.fill(step[1], step[2]);
  }
  // A day of cashing that is already set is kept when the due date changes. Typing another number
  // empties both dates, and only then does 116/03/01 bring 116/03/02.
  ui.fill("票據到期日", "1160301");
  EXPECT_EQ(ui.text("預定兌現日"), "0115/12/27");
  ui.fill("票據號碼", "X2");
  EXPECT_EQ(ui.text("票據到期日") + ui.text("預定兌現日"), "");
  ui.fill("票據到期日", "");
  EXPECT_EQ(ui.text("預定兌現日"), "");
  ui.fill("票據到期日", "1160301");
  EXPECT_EQ(ui.text("預定兌現日"), "0116/03/02");
}

// A new note with nothing typed into it is no change, whether the book is empty or not; one number is.
TEST_F(ReceivedNotes, ANewNoteAsksNothingUntilSomethingIsTyped) {
  open("b1收票作業");
  EXPECT_EQ(ui.focused(), "票據號碼");
  ui.alt('A');
  EXPECT_FALSE(ui.hasMessage());
  ui.click("新增");
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_TRUE(db().from("chki").count() == 0);

  ui.type("ab1");
  ui.alt('A');
  EXPECT_EQ(ui.answer(QMessageBox::Cancel), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.text("票據號碼"), "AB1");
  // Filled in by the screen, so a date like this does not count as a change by the user.
  EXPECT_EQ(ui.text("收票日期"), "0115/12/26");

  addReceived();
  ui.alt('A');
  ui.no();
  ui.alt('L');
  ui.alt('A');
  ui.alt('A');
  EXPECT_FALSE(ui.hasMessage()) << "a new note after a stored one";
}

TEST_F(ReceivedNotes, UnknownBranchesAndAccountsAreEmptiedOrAdded) {
  addReceived();
  open("b1收票作業");
  ui.fill("存款銀行", "77");
  EXPECT_EQ(ui.ok(), "無此存款銀行帳號");
  // Focus and text are joined, so the caption alone means that the cursor is in this box and the
  // box is empty.
  EXPECT_EQ(ui.focused() + ui.text("存款銀行"), "存款銀行");
  ui.fill("付票人代號", "NOBODY");  // taken as it is, without a name
  EXPECT_EQ(ui.focused() + ui.text("發票人戶名"), "收款內容");
  // 881 is too short for a branch code and is refused outright. A full but unknown code is offered
  // for adding: No empties the box, Yes keeps the code.
  ui.fill("付款行庫", "881");
  EXPECT_EQ(ui.ok(), "分行代號輸入錯誤");
  ui.type("8810099\n");
  EXPECT_EQ(ui.no(), "無此分行資料資料,是否新增?");
  EXPECT_EQ(ui.focused() + ui.text("付款行庫"), "付款行庫");
  ui.type("8810099\n");
  ui.yes();
  ui.alt('S');
  ui.alt('X');
  EXPECT_EQ(ui.text("付款行庫"), "8810099");
  EXPECT_THAT(ui.text("行庫名稱"), Has("青嶼銀行"));
}

TEST_F(ReceivedNotes, OutcomesFollowTheirTicksAndDates) {
  addReceived();
  open("b1收票作業");
  // The steps build on each other, and each is saved. Ticking 已兌現 clears 領回 and 退票 with their
  // dates, and ticking 領回 clears 已兌現, but 領回 and 退票 can stand together. Unticking 領回 removes its
  // date, while unticking 已兌現 leaves its date. Clicking or filling a date box sets the tick beside
  // it; a date filled for 退票 leaves 已兌現 as it was.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[&] { ui.click("領回"), ui.click("退票"); }, "||✓|115/12/26|✓|115/12/26"},
      {[&] { ui.click("領回"); }, "||||✓|115/12/26"},
      {[&] { ui.click("已兌現"); }, "✓|115/12/26||||"},
      {[&] { ui.click("已兌現"); }, "|115/12/26||||"},
      {[&] { ui.click("兌現日期"); }, "✓|115/12/26||||"},
      {[&] { ui.fill("退票日期", "1151201"); }, "✓|115/12/26|||✓|115/12/01"},
      {[&] { ui.click("領回"); }, "||✓|115/12/26|✓|115/12/01"},
  };
  for (const auto& [act, expected] : steps) {
    act();
    ui.alt('S');
    EXPECT_THAT(stored("chki", {"已兌現", "兌現日期", "領回", "領回日期", "退票", "退票日期"}),
                ElementsAre(expected));
  }
}

TEST_F(ReceivedNotes, TheSerialBoxDropsTheEditsAndJumps) {
  addReceived();
  addReceived();
  open("b1收票作業");
  ui.fill("票據金額", "7");
  // The Down keys must not move to another note, which would lose the 7 just typed.
  ui.click("票據號碼");
  ui.key(Qt::Key_Down);
  ui.key(Qt::Key_Down);
  EXPECT_EQ(ui.text("票據金額"), "7.00");
  ui.fill("序號", "000009");
  EXPECT_EQ(ui.ok(), "無此票據序號:(000009)");
  // The failed jump has already dropped the edit: the amount is back to the stored 2,000.00.
  EXPECT_EQ(ui.focused() + ui.text("票據金額"), "序號2,000.00");
  ui.type("000001\n");
  EXPECT_EQ(ui.text("票據號碼"), "AB0000001");
}

TEST_F(Collection, OffersOnlyOpenNotesOfTheHomeBankAndClassesThemByBranch) {
  // Only the first two are open, ordinary notes at the home bank. The third is on an account at
  // another bank, the fourth is for discounting, and the last four carry one closing flag each.
  addReceived({{"付款行庫", "8880010"}});
  addReceived({{"存款銀行", "02"}});
  addReceived({{"存款銀行", "03"}});
  addReceived({{"票據貼現", true}});
  for (const char* flag : {"已存入磁片", "已兌現", "領回", "退票"}) addReceived({{flag, true}});
  openCollection();
  EXPECT_THAT(candidates(), ElementsAre("000001", "000002"));
  ui.click("票貼票據");
  EXPECT_THAT(candidates(), ElementsAre("000004"));
  ui.click("一般票據");
  ui.fill("存款銀行編號", "02");
  ui.screenshot("代收票據");
  EXPECT_THAT(candidates(), ElementsAre("000002"));
  ui.fill("存款銀行編號", "03");  // at another bank
  EXPECT_EQ(candidates(), QStringList());
  ui.fill("存款銀行編號", "77");
  EXPECT_THAT(ui.ok(), Has("無此公司往來銀行帳號"));
  ui.alt('T');
  EXPECT_EQ(ui.ok(), "請先挑選票據");
  ui.alt('A');
  ui.alt('T');
  ui.click("取消");  // the drive
  // Cancelling at the choice of drive leaves no log entry and no collection date, and the transfer
  // can be tried again.
  EXPECT_FALSE(db().from("logfile").exists() || db().from("chki").where(field("託收日期").isSet()).exists());
  EXPECT_TRUE(ui.isEnabled("轉入磁片"));
  ui.alt('T');
  writeDiskette();
  const QByteArray file = readFile(onDrive("A:\\trf8.dat"));
  // The class stands at offset 51, after 11 bytes of account and 40 of name. A record takes 162
  // bytes with its line end, so the second class is at 213.
  EXPECT_EQ(file.mid(51, 1) + file.mid(162 + 51, 1), "40");
}

TEST_F(Collection, EveryFaultOfEveryNoteIsListedAndNothingIsWritten) {
  addReceived({{"票據金額", 0}, {"付款行庫", ""}, {"發票人帳號", ""}, {"票到期日", Date()}});
  addReceived({{"票據號碼", ""}, {"存款銀行", "02"}});
  change("bank", field("編號") == "02", {{"存款帳號", ""}, {"戶名", ""}});
  openCollection();
  ui.alt('A');
  ui.alt('T');
  // The check does not stop at the first fault: four come from the first note and three from the
  // second. A note without a number is named by empty brackets.
  EXPECT_THAT(
      ui.errors(),
      ElementsAre("票據號碼:(AB0000001)票據金額不可空白!", "票據號碼:(AB0000001)票據付款行代號不可空白",
                  "票據號碼:(AB0000001)發票人帳號不可空白", "票據號碼:(AB0000001)票據到期日不可空白",
                  "票據號碼不可空白!", "票據號碼:()帳號不可空白!", "票據號碼:()戶名不可空白"));
  EXPECT_FALSE(station.drives().exists("A:\\trf8.dat") || db().from("logfile").exists());
}

TEST_F(Collection, TheDiscountApplicationListsWhatWasWrittenAndCanBePrintedAgain) {
  addReceived({{"票據貼現", true}, {"票到期日", day(12, 31)}});
  addReceived({{"票據貼現", true}});
  addReceived({{"票據貼現", true}, {"託收日期", day(12, 26)}, {"退票", true}});
  addReceived({{"票據貼現", true}, {"託收日期", day(12, 26)}, {"存款銀行", "03"}});
  openCollection();
  ui.click("票貼票據");
  ui.alt('A');
  ui.alt('T');
  writeDiskette();
  ui.fill("存款銀行編號", "01");
  EXPECT_EQ(candidates(), QStringList());
  ui.alt('P');
  const QString application = print();
  // The total is 1,000 + 2,000 from the two notes just written. The bounced note and the one on
  // account 03 would raise it, so both are left out. AB0000001 comes second because it is due
  // later, on 115/12/31.
  EXPECT_EQ(application.count("參仟元整"), 4);
  EXPECT_LT(application.indexOf("AB0000002"), application.indexOf("AB0000001"));

  ui.alt('R');
  ui.screenshot("票貼申請書");
  ui.alt('P');
  EXPECT_EQ(print(), application);
}

TEST_F(Collection, AChangeOfUserClosesTheWriterAndTheCollectionBeforeTheScreen) {
  addReceived();
  openCollection();
  ui.alt('A');
  ui.alt('T');
  EXPECT_EQ(ui.title(), "資料轉入磁片");
  // The logout has to close two nested dialogs first, so it runs inside ui.run while the test goes
  // on to the login.
  ui.run([this] { window.logout(); });
  EXPECT_EQ(ui.title(), "使用者登錄");
  ui.type("supervisor\n");
  EXPECT_EQ(ui.title(), "");
  EXPECT_FALSE(ui.front());
  EXPECT_FALSE(
      db().from("logfile").exists() || db().from("chki").where(field("已存入磁片") == true).exists());
}

TEST_F(Collection, AReadOnlyRightWritesNoDiskette) {
  addReceived();
  setRight(9, Access::ReadOnly);
  openCollection();
  EXPECT_FALSE(ui.isEnabled("轉入磁片"));
}

}  // namespace
}  // namespace qorin::test
