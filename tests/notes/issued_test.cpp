/*
 * Checks how check numbers are drawn from registered books, and how notes, books and voucher lines
 * stay in step on the screens. Some cases call the number rules directly, others type into the c1
 * and c2 screens and then read the tables. A new check starts from the list of usable books, which
 * appears at once when no note is stored and after Alt+A otherwise. Picking a book offers its next
 * number, but the save settles it, so several cases change the tables in between.
 */
#include <QAbstractScrollArea>
#include <QScrollBar>

#include "notes/fixture.h"
#include "notes/rules/checkbooks.h"

namespace qorin::test {
namespace {

class IssuedNotes : public NotesTest {
 protected:
  QStringList books() { return stored("chkobook", {"付款銀行編號", "最後使用號碼", "用訖"}); }
  /// On an empty table: picks the leading book and types the amount and the due date.
  void startCheck() {
    open("c2付票作業");
    ui.type("\n1000\n1160131\n");
  }
};
using CheckBooks = NotesTest;

TEST_F(CheckBooks, TheNextNumberNeverLeavesTheRange) {
  // Each case gives the first number, the last number, the last one used and the expected next. An
  // unused book starts at its first number, and digits carry at a fixed width, so KX09 gives KX10.
  // KX9999999 gives nothing, as the carry never reaches the letters even though the range runs on
  // into KY. A last number below the range restarts at its beginning, and one above it yields
  // nothing.
  const QStringList cases[] = {
      {"KX0000001", "KX0000200", "", "KX0000001"},
      {"KX0000001", "KX0000200", "KX0000099", "KX0000100"},
      {"KX01", "KX50", "KX09", "KX10"},
      {"KX9999990", "KY0000009", "KX9999999", ""},
      {"KX0000101", "KX0000200", "KX0000007", "KX0000101"},
      {"KX0000001", "KX0000005", "KX0000007", ""}};
  for (const QStringList& each : cases) {
    EXPECT_EQ(notes::nextNumber(db(), addBook("01", each[0], each[1], {{"最後使用號碼", each[2]}})), each[3]);
  }
}

TEST_F(CheckBooks, IsUsedUpOnceTheNumbersAfterTheOneTakenHaveAllBeenIssued) {
  addBook("01", "KZ0000001", "KZ0000003");
  addIssued({{"票據號碼", "KZ0000003"}});
  const auto take = [&](const QString& number) {
    Row note(db().table("chko"), {{"票據號碼", number}, {"付款行庫", "01"}});
    Transaction transaction(db());
    notes::takeNumber(db(), note);
    transaction.commit();
    return stored("chkobook", {"最後使用號碼", "用訖"}).join(",");
  };
  EXPECT_EQ(take("KZ0000001"), "KZ0000001|");
  EXPECT_EQ(notes::usableBooks(db()).size(), 1);
  // The book ends at KZ0000003, but that number is already issued, so taking KZ0000002 leaves
  // nothing to give and the book is ticked one number early.
  EXPECT_EQ(take("KZ0000002"), "KZ0000002|✓");
  EXPECT_TRUE(notes::usableBooks(db()).isEmpty());
}

TEST_F(CheckBooks, RangesOfOneAccountAreKeptApart) {
  addBook("01", "KX0000001", "KX0000050");
  open("c1支票本設定");
  ui.alt('A');
  // Each refused save names the first field still blank, so the steps must stay in the order in
  // which the screen checks them.
  for (const QStringList& step :
       {QStringList{"起始票號", "kx0000001"}, {"終止票號", "kx0000050"}, {"付款銀行編號", "01"}}) {
    ui.alt('S');
    EXPECT_EQ(ui.ok(), step[0] + "不可空白");
    ui.fill(step[0], step[1]);
  }
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "本票號範圍已經被設定過");
  ui.fill("付款銀行編號", "02");
  ui.alt('S');
  EXPECT_EQ(ui.notices(), QStringList{"存檔成功"});
  ui.screenshot("支票本設定");

  // The saved book of account 02 is moved onto the range that account 01 holds; the same range was
  // accepted as long as the accounts differed.
  ui.fill("付款銀行編號", "01");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "本票號範圍已經被設定過1次");
  ui.fill("付款銀行編號", "02");
  // The wider range covers this book's own stored one, and the save still goes through.
  ui.fill("終止票號", "KX0000100");
  ui.alt('S');
  ui.page("瀏覽");
  ui.screenshot("支票本設定-瀏覽");
  EXPECT_THAT(ui.rows({"終止票號", "票別", "存款帳號"}),
              ElementsAre("KX0000050|支票|00110000015", "KX0000100|支票|00210000027"));
}

TEST_F(CheckBooks, AUsedUpBookIsListedAndKeepsOnlyItsHeaderOpen) {
  addBook("01", "KA0000001", "KA0000050");
  addBook("01", "KX0000001", "KX0000050", {{"用訖", true}, {"最後使用號碼", "KX0000050"}});
  open("c1支票本設定");
  for (const char* caption : {"起始票號", "終止票號", "票別", "付款銀行編號", "用訖"})
    EXPECT_FALSE(ui.isEnabled(caption)) << caption;
  ui.click("列印發票人抬頭");
  ui.alt('S');
  EXPECT_THAT(stored("chkobook", {"列印抬頭"}), ElementsAre("", "✓"));
  ui.alt('P');
  ui.screenshot("支票本列印");
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("KX0000050 01 岱沐商銀營業部 8880010 00110000015"), Not(Has("KA0000001"))));
}

TEST_F(IssuedNotes, ANewCheckAdvancesOnlyTheBookOfItsOwnAccount) {
  addBook("01", "KX0000101", "KX0000102", {{"最後使用號碼", "KX0000101"}});
  addBook("02", "KX0000101", "KX0000150", {{"票別", "本票"}});
  // Account 99 is not among the fixture's accounts, so this book is missing from the list below.
  addBook("99", "KZ0000001", "KZ0000050");
  open("c2付票作業");
  ui.screenshot("可用支票");
  EXPECT_THAT(ui.rows({"票別", "起號"}), ElementsAre("支票|KX0000102", "本票|KX0000101"));
  ui.type("\n128500.5\n");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "票到期日不可空白");
  // A refused save uses up no number.
  EXPECT_THAT(books(), ElementsAre("01|KX0000101|", "02||", "99||"));
  ui.fill("票據到期日", "1160131");
  ui.choose("收款人", "廠商");
  ui.type("\ts001\n十一月材料款\n");
  ui.alt('S');
  ui.screenshot("付票管理");
  EXPECT_THAT(stored("chko", {"序號", "票據號碼", "票別", "付款行庫", "票據金額", "開票日期", "收票人"}),
              ElementsAre("000001|KX0000102|支票|01|128,500.50|115/12/26|永豐五金有限公司"));
  // KX0000102 also lies within the range of account 02, whose book stays untouched: the number
  // alone does not decide which book advances. It was the last of its own book, hence the tick.
  EXPECT_THAT(books(), ElementsAre("01|KX0000102|✓", "02||", "99||"));

  ui.alt('A');
  EXPECT_THAT(ui.rows({"票別"}), ElementsAre("本票"));
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.text("序號"), "000001");
}

// Esc on the list of books empties the screen: the focus that its boxes lose goes on to 票據兌現 at the
// far corner of a screen larger than the workspace, and the view stays at its top left.
TEST_F(IssuedNotes, AScreenWhoseBoxesAreDisabledUnderTheFocusStaysAtItsTopLeft) {
  addBook("01", "KX0000101", "KX0000150");
  window.resize(500, 300);
  open("c2付票作業");
  EXPECT_EQ(ui.title(), "可用支票");
  ui.key(Qt::Key_Escape);
  const auto* frame = qobject_cast<const QAbstractScrollArea*>(ui.front());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(frame->verticalScrollBar()->value(), 0);
}

TEST_F(IssuedNotes, ANumberTakenMeanwhileGivesWayToTheNext) {
  addBook("01", "KX0000101", "KX0000150");
  startCheck();
  // Stands in for another user who saves KX0000101 while this screen still offers it: the note is
  // stored and the book moved on, so the save has to look again and takes KX0000102.
  addIssued();
  change("chkobook", {}, {{"最後使用號碼", "KX0000101"}});
  ui.alt('S');
  EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
  EXPECT_EQ(ui.ok(), "票據號碼 KX0000101 已被使用，本張改為 KX0000102");
  EXPECT_THAT(stored("chko", {"序號", "票據號碼"}), ElementsAre("000001|KX0000101", "000002|KX0000102"));
  EXPECT_THAT(books(), ElementsAre("01|KX0000102|"));
}

TEST_F(IssuedNotes, ANumberThatItsAccountHasIssuedIsNeverGivenAgain) {
  for (const char* account : {"01", "01", "01", "02"}) addIssued({{"付款行庫", account}});
  // The used-up book of KX0000101 to KX0000103 was deleted and its range registered again.
  addBook("01", "KX0000101", "KX0000105");
  addBook("02", "KX0000102", "KX0000110");
  open("c2付票作業");
  ui.alt('A');
  // Account 01 has issued KX0000101 to KX0000103, so its fresh book begins at KX0000104, which
  // only account 02 has used. Account 02 in turn may still use KX0000102, issued by account 01.
  EXPECT_THAT(ui.rows({"起號", "存款帳號"}), ElementsAre("KX0000104|00110000015", "KX0000102|00210000027"));
  ui.type("\n1000\n1160131\n");
  // This time the book's last number stays blank, so the stored note alone must make the save pass
  // over KX0000104.
  addIssued({{"票據號碼", "KX0000104"}});
  ui.alt('S');
  EXPECT_THAT(ui.ok(), Has("改為 KX0000105"));
  EXPECT_THAT(
      stored("chko", {"付款行庫", "票據號碼"}),
      ElementsAre(
          "01|KX0000101", "01|KX0000102", "01|KX0000103", "02|KX0000104", "01|KX0000104", "01|KX0000105"));
  EXPECT_THAT(books(), ElementsAre("01|KX0000105|✓", "02||"));
}

TEST_F(IssuedNotes, TheNoteAndItsBookAreWrittenTogetherOrNotAtAll) {
  addBook("01", "KX0000101", "KX0000150");
  startCheck();
  // The trigger makes the insert of the note fail. The book must then still show no number used,
  // which proves that its advance is undone along with the note.
  db().connection().run(
      "CREATE TEMP TRIGGER broken BEFORE INSERT ON chko BEGIN SELECT RAISE(ABORT, 'x'); END");
  ui.alt('S');
  ui.ok();
  EXPECT_THAT(books(), ElementsAre("01||"));
  db().connection().run("DROP TRIGGER broken");

  // The book runs out while the check is on the screen. With the trigger gone, the refusal comes
  // from the book itself, and the typed amount survives it.
  change("chkobook", {}, {{"最後使用號碼", "KX0000150"}, {"用訖", true}});
  ui.alt('S');
  EXPECT_THAT(ui.ok(), Has("已無可用號碼"));
  EXPECT_FALSE(db().from("chko").exists());
  EXPECT_EQ(ui.text("票據金額"), "1,000.00");
}

TEST_F(IssuedNotes, VoucherLinesNeedASavedNoteAndAreComparedWithItsAmount) {
  addBook("01", "KX0000101", "KX0000150");
  startCheck();
  // Kept out of the lines, the user is back in the box that they came from: what they type on goes
  // there, and Enter presses no button beyond the grid, such as the one that saves.
  ui.page("付款明細");
  EXPECT_EQ(ui.notices(), QStringList{"請先執行存檔動作!"});
  EXPECT_EQ(ui.focused(), "收款人");
  ui.type("\n\n");
  EXPECT_FALSE(db().from("chko").exists());
  EXPECT_EQ(ui.focused(), "付款內容");
  ui.alt('S');
  ui.page("付款明細");
  ui.clickCell(-1, "憑證日期");
  ui.type("1151103\nAB12345678\n600\n1151118\nAB12345702\n300\n");
  ui.screenshot("付票管理-付款明細");
  EXPECT_EQ(ui.text("付款合計"), "900.00");
  ui.alt('S');
  // The lines add up to 600 + 300 = 900 against a note of 1,000, so the save asks first. No writes
  // none of the lines, yes writes both.
  EXPECT_EQ(ui.no(), "票據金額與付款明細中之付款合計金額不符,是否強迫存檔?");
  EXPECT_FALSE(db().from("chkodtl").exists());
  ui.alt('S');
  ui.yes();
  EXPECT_THAT(
      stored("chkodtl", {"序號", "項次", "憑證金額"}), ElementsAre("000001|1|600.00", "000001|2|300.00"));
  // The later saves of the same note take no further number.
  EXPECT_THAT(books(), ElementsAre("01|KX0000101|"));
}

TEST_F(IssuedNotes, TypingPastTheLastVoucherLineSaysThatTheLinesAreFullAndStaysOnIt) {
  const QString full = "付款明細最多16筆, 筆數超過, 系統將自動刪除";
  addBook("01", "KX0000101", "KX0000150");
  startCheck();
  ui.alt('S');
  ui.page("付款明細");
  ui.clickCell(-1, "憑證日期");
  for (int line = 1; line <= 16; ++line) ui.type("1151103\nAB" + QString::number(line) + "\n10\n");
  ui.screenshot("付票管理-付款明細已滿");
  EXPECT_EQ(ui.ok(), full);
  // Typed on as though it were a 17th line: the keys reach the 16th line, and no Enter saves the check.
  // Nor do they replace its amount unseen: nothing in the cell is selected after the notice.
  ui.type("1151104\n");
  EXPECT_EQ(ui.ok(), full);
  ui.type("\n");
  EXPECT_EQ(ui.ok(), full);
  EXPECT_EQ(ui.rows({"憑證金額"}).back(), "10.00");
  EXPECT_EQ(ui.text("付款合計"), "160.00");
  EXPECT_FALSE(db().from("chkodtl").exists());

  ui.clickCell(15, "憑證金額");
  ui.key(Qt::Key_Down);
  EXPECT_EQ(ui.ok(), full);
  // Backspace turns 10.00 into 10.0 and the 5 makes it 10.05, so the total is 15 × 10 + 10.05 =
  // 160.05. This shows that typing edits the cell's text instead of replacing it.
  ui.key(Qt::Key_Backspace);
  ui.type("5\t");
  EXPECT_EQ(ui.ok(), full);
  EXPECT_EQ(ui.focused(), "憑證金額");
  EXPECT_EQ(ui.currentRow(), 15);
  EXPECT_EQ(ui.rows().size(), 16);
  EXPECT_EQ(ui.text("付款合計"), "160.05");
  EXPECT_FALSE(db().from("chkodtl").exists());
  ui.screenshot("付票管理-付款明細已滿-續打");
}

TEST_F(IssuedNotes, AreCashedOrVoidByHandAndCashedInBulk) {
  addIssued({{"作廢", true}});
  addIssued({{"票到期日", day(12, 27)}});
  addIssued({{"已兌現", true}, {"票別", "本票"}});
  open("c2付票作業");
  ui.click("作廢");
  EXPECT_FALSE(ui.isChecked("已兌現"));
  ui.click("已兌現");
  EXPECT_FALSE(ui.isChecked("作廢"));
  // The two boxes exclude each other, and this third click leaves both clear, so the note is saved
  // as open and bulk cashing can take it.
  ui.click("已兌現");
  ui.alt('S');
  ui.click("票據兌現");
  ui.screenshot("票據兌現");
  ui.click("確定");
  // The first note is void and the second falls due a day later, on 12/27, which leaves the third
  // alone to be cashed.
  EXPECT_THAT(stored("chko", {"已兌現"}), ElementsAre("", "", "✓"));
  EXPECT_TRUE(ui.isChecked("已兌現"));
}

TEST_F(IssuedNotes, TheFindBoxGoesToTheNumberOrTheNextHigher) {
  addIssued({{"票據號碼", "KX0000300"}});
  addIssued();
  addIssued({{"票據號碼", "KX0000200"}});
  addIssued();
  open("c2付票作業");
  ui.page("瀏覽");
  ui.click("尋找票據號碼");
  ui.type("kx0000150\n");
  ui.screenshot("付票管理-瀏覽");
  // The stored numbers are KX0000300, KX0000102, KX0000200 and KX0000104. No note has KX0000150,
  // so the next higher, KX0000200, is chosen at row 2, counted from zero. KZ lies beyond them all
  // and leaves the row as it is.
  EXPECT_EQ(ui.currentRow(), 2);
  ui.type("KZ\n");
  EXPECT_EQ(ui.currentRow(), 2);
}

}  // namespace
}  // namespace qorin::test
