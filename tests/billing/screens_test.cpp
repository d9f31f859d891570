/*
 * Drives the sales and purchase vouchers, the monthly bills with their settlement lines, the notes
 * and checks, and the printed papers through the real window. A typical test seeds vouchers,
 * generates the bills of a month, opens a screen and types into it, then compares the boxes, the
 * database rows and the printed text. Bills are generated from vouchers, and lines settle bills,
 * so data has to be laid down in that order before a screen is opened. The receivable and payable
 * sides run through the same steps by way of a side description that supplies the table and field
 * names. The later tests lay the largest values directly into the tables and measure whether the
 * screens and papers show them whole.
 */
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>

#include "billing/trade.h"

namespace qorin::test {
namespace {

using billing::purchases;
using billing::sales;

/// The boxes and grid cells of the screen in front whose text is wider than the room they have.
QStringList clipped(const QWidget& screen) {
  // A text fits as long as its width plus these 8 pixels does not exceed the box or column: in a
  // box 100 wide, a text of 92 passes and one of 93 is reported.
  constexpr int kMargins = 8;  // frame and inner margin, both sides
  QStringList found;
  for (const QLineEdit* box : screen.findChildren<QLineEdit*>()) {
    // findChildren also returns the boxes on pages that are not in front, and those may not have
    // been laid out at their final width.
    if (!box->isVisible()) continue;
    if (box->fontMetrics().horizontalAdvance(box->text()) + kMargins > box->width())
      found << box->accessibleName() + "=" + box->text();
  }
  for (const QTableView* grid : screen.findChildren<QTableView*>()) {
    if (!grid->isVisible()) continue;
    // A visible grid must have a model by now, as the pointer is dereferenced unchecked.
    const QAbstractItemModel& model = *grid->model();
    for (int column = 0; column < model.columnCount(); ++column) {
      if (grid->isColumnHidden(column)) continue;
      // The first three rows stand for the column. Text that is too wide further down is not
      // reported, so a test must put its long values near the top.
      for (int row = 0; row < std::min(model.rowCount(), 3); ++row) {
        const QString text = model.data(model.index(row, column)).toString();
        if (grid->fontMetrics().horizontalAdvance(text) + kMargins > grid->columnWidth(column))
          found << model.headerData(column, Qt::Horizontal).toString() + "=" + text;
      }
    }
  }
  return found;
}

// Fixture of the tests on trade data. GoogleTest builds a new object for each test, so what one
// test changes in its members does not reach the next.
class Trade : public ScreenTest {
 protected:
  // The ScreenTest base is complete when this body runs, which is what allows the half-built
  // fixture to be handed on for seeding.
  Trade() { setUpTrade(*this); }
  // Reads the voucher's sums in a fixed order, amount, tax, due and open, so that one comparison
  // covers all four: "1,010|51|1,061|1,061". The last two captions are parameters because they
  // differ between sales and purchases.
  QString totals(const char* due, const char* open) {
    return QStringList{ui.text("合計金額"), ui.text("營業稅"), ui.text(due), ui.text(open)}.join(u'|');
  }
  // Leaves one bill of 5,000 for month 12 on the screen, with its page of settlement lines in
  // front. The voucher must exist before the generation, and the bill before the screen opens.
  // With a single voucher the bill gets number 15120001: year 115 without its first digit, the
  // month, then a serial.
  void openLines(const billing::Side& side, const QString& partner) {
    addVoucher(*this, side, "V1", partner, Date::roc(115, 12, 1), 5000);
    generate(db(), side, 12);
    open(side.isSales ? "d2應收帳單" : "f2應付帳單");
    ui.page(side.settling + "明細");
  }
  /// The dialog in front leaves the bill's figures in view.
  void expectFiguresInView() {
    QStringList hidden;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
      // The search from the main window also reaches boxes inside its dialogs. Comparing window()
      // drops those, while a box in an MDI subwindow still answers with the main window.
      if (box->window() != &window || !box->isVisible() || box->text().isEmpty()) continue;
      // Both rectangles are in screen coordinates, and the dialog's includes its title bar.
      // Touching a part of the box is enough to count it as hidden.
      const QRect place(box->mapToGlobal(QPoint()), box->size());
      if (place.intersects(ui.front()->frameGeometry())) hidden << box->accessibleName();
    }
    for (const char* figure : {"上期結欠", "本期金額", "本期合計", "本期折讓", "本期結欠"})
      EXPECT_FALSE(hidden.contains(figure)) << ui.title().toStdString() << ": " << figure << " under it";
  }
};

TEST_F(Trade, ASalesVoucherIsTypedWorkedOutSavedAndPrinted) {
  // Automatic numbering has to be on before the screen opens; the empty entries that start the
  // typing then leave the voucher number to the program.
  change("cfg", {}, {{"出貨單自動編號", true}});
  open("d1銷貨單");
  ui.type("\n\nc1\n01\n\nAB12345678\n\np1\n10\n\n");
  EXPECT_EQ(ui.text("出貨單號") + ui.text("分支機構"), "15120001總公司");
  // 10 pieces at 101 make 1,010. The tax of 5 percent is 50.5, rounded up to 51, and the two add
  // up to 1,061. Nothing is paid in advance yet, so the open amount equals the amount due.
  EXPECT_EQ(totals("應收金額", "未收金額"), "1,010|51|1,061|1,061");
  ui.type("p2\n2\n\n\n");
  // 2 at 20.25 make 40.50, shown as 41. The line is rounded before it enters the total, which is
  // why the total below is 1,010 + 41 = 1,051.
  EXPECT_EQ(ui.rows({"小計"}), (QStringList{"1,010", "41", "0"}));
  // A line worked out again widens its column at once.
  ui.clickCell(0, "數量");
  ui.type("9999\n");
  EXPECT_EQ(ui.rows({"小計"}).first(), "1,009,899");
  EXPECT_THAT(ui.wholeColumns(), testing::Contains("小計"));
  ui.clickCell(0, "數量");
  ui.type("10\n");
  ui.fill("折讓金額", "100");
  ui.type("200\n");
  // The tax is worked out on the amount before the discount: 5 percent of 1,051 is 52.55, so 53.
  // Then 1,051 + 53 - 100 = 1,004 is due, and 200 in advance leaves 804.
  EXPECT_EQ(totals("應收金額", "未收金額"), "1,051|53|1,004|804");
  ui.click("零稅率");
  // Without tax 1,051 - 100 = 951 is due and 751 stays open. The switch back to the taxed kind has
  // to restore the tax of 53, which the printed voucher confirms further down.
  EXPECT_EQ(totals("應收金額", "未收金額"), "1,051|0|951|751");
  ui.click("應稅");
  ui.click("分支機構");
  ui.key(Qt::Key_F1);
  EXPECT_EQ(ui.title() + ui.rows().join(','), "分支機構總公司|台中市西屯區工業一路 8 號");
  ui.screenshot("銷貨單-分支機構");
  ui.key(Qt::Key_Escape);
  ui.screenshot("銷貨單");
  ui.alt('S');
  ui.page("瀏覽");
  ui.screenshot("銷貨單-瀏覽");
  EXPECT_THAT(
      ui.wholeColumns(), testing::IsSupersetOf({"送貨地址", "發票號碼", "應收金額", "預收金額", "未收金額"}));
  ui.alt('P');
  // The print choice starts on the single voucher, so Enter alone takes it; one step down, used
  // below, takes the list of vouchers.
  ui.type("\n");
  ui.screenshot("銷貨單列印");
  ui.alt('P');
  // The printed sums run in the order total, discount, tax, due, advance and open.
  EXPECT_THAT(
      print(), AllOf(Has("晴天精密工業股份有限公司"), Has("大昌機械"), Has("2 P2 六角螺帽 M6 2 包 20.25 41"),
                     Has("1,051 100 53 1,004 200 804"), Has("客戶簽收")));
  ui.alt('C');
  ui.alt('P');
  ui.key(Qt::Key_Down);
  ui.type("\n");
  ui.screenshot("銷貨一覽表列印");
  ui.alt('P');
  EXPECT_THAT(
      print(), AllOf(Has("115/11/26 至 115/12/26"), Has("15120001 115/12/26 C1 大昌 AB12345678 1,051")));
}

TEST_F(Trade, ALinesAmountFollowsItsGoodsButNotPastTheLimit) {
  open("f1進貨單");
  ui.type("X1\n");
  ui.choose("廠商編號", "S1");
  ui.clickCell(0, "貨品-F1");
  ui.type("p1\n5\n70\n");
  ui.clickCell(0, "貨品-F1");
  ui.type("p1\n");
  // Typing the same goods again keeps the price of 70 entered by hand, so the line stays at 5 x 70
  // = 350.
  EXPECT_EQ(ui.rows({"單價", "小計"}).first(), "70.00|350");
  ui.clickCell(0, "貨品-F1");
  ui.key(Qt::Key_F1);
  ui.key(Qt::Key_Down);
  ui.type("\n");
  // Choosing other goods from the list replaces the price and brings the line to 50. The tax of
  // 2.5 is rounded to 3, which makes 53.
  EXPECT_EQ(totals("應付金額", "未付金額"), "50|3|53|53");
  ui.type("\n\n2000000\n");
  EXPECT_EQ(ui.ok(), "數量*單價, 數值太大");
  ui.type("zz\n");
  EXPECT_EQ(ui.ok(), "無此貨號");
  // Neither the refused quantity nor the unknown goods number may leave a trace in the total.
  EXPECT_EQ(ui.text("合計金額"), "50");
  ui.screenshot("進貨單");
  ui.clickCell(0, "數量");
  // F4 removes the line that holds the cell after a confirmation, and the sums fall back to zero.
  ui.key(Qt::Key_F4);
  ui.yes();
  EXPECT_EQ(totals("應付金額", "未付金額"), "0|0|0|0");
  ui.alt('S');
  ui.page("瀏覽");
  ui.screenshot("進貨單-瀏覽");
  ui.alt('P');
  ui.screenshot("進貨一覽表列印");
  ui.alt('P');
  EXPECT_THAT(print(), Has("X1 115/12/26 S1 青山"));
}

// On a workspace too low for a page, the page comes up with its tabs and its header in view, though the
// focus goes to a grid further down.
TEST_F(Trade, APageOpensWithItsTabsInViewOnALowWorkspace) {
  addVoucher(*this, purchases(), "V1", "S1", Date::roc(115, 12, 1), 1);
  generate(db(), purchases(), 12);
  window.resize(900, 380);
  open("f2應付帳單");
  // The page's frame scrolls, and its viewport is the part that can be seen, so the tabs are
  // measured against the viewport and not against the window.
  const auto* frame = qobject_cast<const QAbstractScrollArea*>(ui.front());
  ASSERT_TRUE(frame);
  const auto* tabs = ui.front()->findChild<QTabBar*>();
  ASSERT_TRUE(tabs);
  for (const char* page : {"付款明細", "瀏覽", "資料維護"}) {
    ui.page(page);
    // mapTo needs the viewport to be an ancestor of the tab bar. contains() asks for the whole
    // bar, so a page scrolled down by a few pixels already fails.
    const QRect shown(tabs->mapTo(frame->viewport(), QPoint()), tabs->size());
    EXPECT_TRUE(frame->viewport()->rect().contains(shown)) << page;
  }
}

TEST_F(Trade, GenerationAsksBeforeItOverwrites) {
  addVoucher(*this, sales(), "V1", "C1", Date::roc(115, 12, 1), 5000);
  open("d2應收帳單");
  ui.alt('A');
  ui.type("\n13\n");
  // A refused month keeps the dialog open, so the right one can be typed straight after it.
  EXPECT_EQ(ui.ok(), "月份錯誤");
  ui.type("12\n");
  ui.screenshot("應收帳款管理新增");
  ui.alt('Y');
  EXPECT_EQ(ui.text("本期結欠"), "5,000.00");
  // The flag is set after the first generation, so the second one meets a bill that exists and has
  // been carried forward, and asks about both.
  change("billsal", {}, {{"已轉下期", true}});
  ui.alt('A');
  ui.alt('Y');
  EXPECT_EQ(ui.yes(), "本月份資料已結轉下期, 是否繼續重新產生帳單?");
  // Agreeing to the first question is not enough: No to the second leaves the bill as it is and
  // the dialog open, which is why it is cancelled next.
  EXPECT_EQ(ui.no(), "本月份資料已產生, 是否覆蓋原資料?");
  ui.alt('C');
  ui.fill("本期折讓", "500");
  EXPECT_EQ(ui.text("本期結欠"), "4,500.00");
  ui.screenshot("應收帳單管理");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "此筆資料已轉下期.");
  // The refused save puts the stored figures back in view, so the typed discount of 500 is dropped
  // and 4,500 returns to 5,000.
  EXPECT_EQ(ui.text("本期結欠"), "5,000.00");
  ui.page("瀏覽");
  ui.screenshot("應收帳單管理-瀏覽");
  ui.alt('P');
  ui.screenshot("應收帳單彙總表");
  ui.alt('P');
  EXPECT_THAT(print(), Has("15120001 C1 大昌 0.00 5,000.00"));
}

// Runs the same steps on both sides and pins down where they part: a receivable bill that has been
// carried forward refuses a discount, while a payable one takes it.
TEST_F(Trade, TheBillTwinsDifferWhereTheyShould) {
  for (const billing::Side* side : {&sales(), &purchases()}) {
    // The receivable screen opens on the first bill and the payable one on the last, so the
    // voucher behind the bill on view is V1 or V2. What follows depends on changing that very
    // voucher.
    const QString shown = side->isSales ? "V1" : "V2";
    addVoucher(*this, *side, "V1", side->isSales ? "C1" : "S1", Date::roc(115, 12, 1), 5000);
    addVoucher(*this, *side, "V2", side->isSales ? "C2" : "S2", Date::roc(115, 12, 1), 5000);
    generate(db(), *side, 12);
    change(side->bills, {}, {{"已轉下期", true}});
    open(side->isSales ? "d2應收帳單" : "f2應付帳單");
    EXPECT_EQ(ui.text("帳單編號"), side->isSales ? "15120001" : "15120002");
    ui.fill("本期折讓", "300");
    ui.alt('S');
    if (side->isSales) {
      EXPECT_EQ(ui.ok(), "此筆資料已轉下期.");
    }
    // Two bills are stored on each side. The refused save leaves both sales discounts at zero; on
    // the purchase side just the second bill, the one on view, takes the 300.
    EXPECT_EQ(stored(side->bills, {"本期折讓"}), (QStringList{"0.00", side->isSales ? "0.00" : "300.00"}));

    // The generation refills the bill on view while a discount waits on it.
    ui.fill("本期折讓", "500");
    change(side->vouchers, field(side->voucherNumber) == shown, {{side->open, 6000}});
    ui.alt('A');
    ui.alt('Y');
    ui.yes();
    ui.yes();
    // The voucher now stands at 6,000. The receivable bill loses the waiting discount and shows
    // 6,000, while the payable one keeps it: 6,000 - 500 = 5,500.
    EXPECT_EQ(ui.text("本期結欠"), side->isSales ? "6,000.00" : "5,500.00")
        << side->bills.text().toStdString();
    ui.alt('S');
    const QStringList expected =
        side->isSales ? QStringList{"0.00|6,000.00", "0.00|5,000.00"}
                      : QStringList{"0.00|5,000.00", "500.00|5,500.00"};
    // The other bill keeps 5,000 on both sides, as its voucher was not changed.
    EXPECT_EQ(stored(side->bills, {"本期折讓", "本期結欠"}), expected);
    ui.closeAll();
  }
}

TEST_F(Trade, LinesAreWrittenAtOnceAndGuardTheirBill) {
  openLines(sales(), "C1");
  ui.key(Qt::Key_F4);
  // There is no line yet, so F4 has nothing to delete and says so.
  EXPECT_EQ(ui.ok(), "未指定收款明細");
  ui.key(Qt::Key_F3);
  ui.type("300\n1000\n1151220\n");
  // No save key is pressed: finishing the line writes the bill too. 300 by bank and 1,000 in cash
  // leave 5,000 - 1,300 = 3,700.
  EXPECT_EQ(stored("billsal", {"實收匯款", "實收現金", "本期結欠"}), QStringList{"300.00|1,000.00|3,700.00"});
  ui.alt('D');
  // A bill with collections cannot be deleted. The end of the test removes the line first, and
  // then the same key deletes the bill.
  EXPECT_EQ(ui.ok(), "本帳單已有收款記錄,不可刪除");
  open("d4收款明細表");
  ui.type("1151220\n");
  ui.screenshot("收款明細表");
  ui.alt('P');
  EXPECT_THAT(print(), Has("15120001 01 大昌 1,000 300"));
  ui.alt('C');
  open("d3客戶對帳單");
  ui.screenshot("客戶對帳單");
  ui.alt('P');
  // The figures run from the balance brought forward through the month's amount, their total, the
  // discount and the sum received to the new balance: 5,000 - 1,300 = 3,700.
  EXPECT_THAT(print(), AllOf(Has("115/11/26 至 115/12/25"),
                             Has("0.00 5,000.00 5,000.00 0.00 1,300.00 3,700.00"), Has("00100000041")));
  ui.alt('C');
  // The bill screen has stayed open behind the two print dialogs, still on its lines, so the cell
  // can be clicked without opening it again.
  ui.clickCell(0, "現金");
  ui.key(Qt::Key_F4);
  EXPECT_EQ(ui.yes(), "確定刪除本筆收款明細?");
  EXPECT_EQ(ui.text("收款總額"), "0.00");
  ui.alt('D');
  ui.yes();
  EXPECT_FALSE(db().from("billsal").exists());
}

TEST_F(Trade, ABillWithoutLinesShowsTheHeadingsOfItsLinesOnView) {
  addVoucher(*this, sales(), "V1", "C1", Date::roc(115, 12, 1), 5000);
  generate(db(), sales(), 12);
  open("d2應收帳單");
  ui.page("瀏覽");
  ui.screenshot("應收帳單管理-瀏覽-無明細");
  EXPECT_EQ(
      ui.wholeColumns(1),
      (QStringList{"項次", "票號", "票面金額", "票到期日", "收票序號", "匯款", "現金", "收款日期", "備註"}));
}

TEST_F(Trade, ATypedDiscountWaitsUntilTheNextLineAmountWritesTheBill) {
  for (const billing::Side* side : {&sales(), &purchases()}) {
    openLines(*side, side->isSales ? "C1" : "S1");
    ui.key(Qt::Key_F3);
    // The first Enter passes over the bank amount, so the 1,000 lands in the cash column.
    ui.type("\n1000\n");
    EXPECT_EQ(stored(side->bills, {side->settledSum, "本期結欠"}), QStringList{"1,000.00|4,000.00"});
    ui.page("資料維護");
    ui.fill("本期折讓", "500");
    EXPECT_EQ(ui.text("本期結欠"), "3,500.00");
    // The view already counts the discount, 5,000 - 1,000 - 500 = 3,500, but the table still holds
    // the bill without it.
    EXPECT_EQ(stored(side->bills, {"本期折讓", "本期結欠"}), QStringList{"0.00|4,000.00"});
    ui.page(side->settling + "明細");
    ui.clickCell(0, side->lineBankAmount.text());
    ui.type("200\n");
    // Finishing the bank amount writes the bill with the waiting discount included: 5,000 - 500 -
    // 1,200 = 3,300. A write that took just the sums of the lines would leave the discount at
    // zero.
    EXPECT_EQ(stored(side->bills, {"本期折讓", side->cashSum, side->bankSum, side->settledSum, "本期結欠"}),
              QStringList{"500.00|1,000.00|200.00|1,200.00|3,300.00"})
        << side->bills.text().toStdString();
    ui.closeAll();
  }
}

TEST_F(Trade, AReceivedNoteSettlesALine) {
  openLines(sales(), "C1");
  ui.click("新增收款明細(F3)");
  ui.clickCell(0, "");
  // The note number is typed in small letters and is expected in capitals wherever it is stored or
  // shown.
  ui.type("ab0000001\n1160115\n\n01\n2000.5\n8819999\n");
  EXPECT_EQ(ui.yes(), "無此分行資料資料,是否新增!");
  EXPECT_EQ(ui.title(), "國內銀行資料");
  ui.screenshot("帳單收票-國內銀行資料");
  ui.alt('X');
  ui.click("確定");
  // The directory was left without adding the branch, and the note dialog is still there with its
  // entries; the next thing it asks for is the drawer's account.
  EXPECT_EQ(ui.ok(), "發票人帳號不可空白");
  ui.fill("發票人帳號", "123");
  EXPECT_EQ(ui.text("行庫名稱#2"), "青嶼銀行");
  ui.screenshot("帳單收票");
  ui.click("確定");
  // The payer and the text of the note are filled in from the customer and the bill, not typed.
  // The expected cashing day is one day after the due date of 116/01/15.
  EXPECT_EQ(stored("chki", {"序號", "付款人", "預定兌現日", "收款內容"}),
            QStringList{"000001|大昌機械股份有限公司|116/01/16|115年12月帳款,帳單編號:15120001"});
  EXPECT_EQ(ui.rows({"票號", "票面金額", "收款日期"}), QStringList{"AB0000001|2,000.50|0115/12/26"});
  EXPECT_EQ(ui.text("實收票據"), "2,000.50");
  ui.screenshot("應收帳單管理-收款明細");
  ui.key(Qt::Key_F4);
  // The note has a record of its own by now, so its line can no longer be removed from the bill.
  EXPECT_EQ(ui.ok(), "本筆收款已有票據建檔,不可刪除");
  // Corrected in the dialog, the note keeps its serial and the line and sums follow it.
  ui.clickCell(0, "");
  ui.fill("票據金額", "2500");
  ui.click("確定");
  EXPECT_EQ(stored("chki", {"序號", "票據金額"}), QStringList{"000001|2,500.00"});
  EXPECT_EQ(stored("billsal1", {"收票序號", "票面金額"}) + stored("billsal", {"實收票據", "本期結欠"}),
            (QStringList{"000001|2,500.00", "2,500.00|2,500.00"}));
  // This change goes past the open bill to the table, so the dialog has to read the note again
  // when it opens to notice that the amount is locked.
  change("chki", {}, {{"已存入磁片", true}, {"託收日期", station.today()}});
  ui.clickCell(0, "");
  EXPECT_FALSE(ui.isEnabled("票據金額"));
  ui.click("確定");
  EXPECT_EQ(ui.ok(), "票據已存入磁片, 不可修改!");
}

TEST_F(Trade, ANewBranchOfAReceivedNoteNeedsTheDirectoryRight) {
  // The directory is recorded first, so that the comparison at the end of each round shows that no
  // branch was added.
  const QStringList directory = stored("bankall1", {"銀行代號", "分行代號"});
  for (const Access access : {Access::ReadOnly, Access::None}) {
    setRight(6, access);
    openLines(sales(), "C1");
    ui.click("新增收款明細(F3)");
    ui.clickCell(0, "");
    ui.type("ab0000001\n1160115\n\n01\n2000.5\n8819999\n");
    EXPECT_EQ(ui.yes(), "無此分行資料資料,是否新增!");
    // The question still comes up without the right; the refusal follows the answer Yes, and the
    // user stays in the note dialog.
    EXPECT_THAT(ui.ok(), Has("權限"));
    EXPECT_EQ(ui.title(), "收票管理");
    EXPECT_EQ(stored("bankall1", {"銀行代號", "分行代號"}), directory);
    ui.closeAll();
  }
}

TEST_F(Trade, ACheckItsBookAndItsLineAreWrittenTogetherOrNotAtAll) {
  // The book holds a single number, so the first check drawn from it also uses it up.
  add("chkobook",
      {{"起始票號", "XY0000001"}, {"終止票號", "XY0000001"}, {"付款銀行編號", "01"}, {"票別", "支票"}});
  openLines(purchases(), "S1");
  ui.key(Qt::Key_F3);
  ui.clickCell(0, "");
  ui.screenshot("可用支票");
  ui.key(Qt::Key_Escape);
  // Leaving the choice of a check abandons the whole entry and returns to the bill, not to an
  // empty check dialog.
  EXPECT_EQ(ui.title(), "應付帳單管理");
  ui.clickCell(0, "");
  ui.type("\n\n1160131\n3000\n");
  ui.screenshot("帳單付票");
  // Stands for another workstation that changes the line while the check dialog is open.
  change("billpay1", {}, {{"備註", "別處"}});
  ui.click("確定");
  EXPECT_THAT(ui.ok(), Has("其他工作站"));
  // No check was stored, and the book's last used number is still blank. Had the steps been
  // written one by one, a number could be spent on a check that does not exist.
  EXPECT_EQ(stored("chko", {"序號"}) + stored("chkobook", {"最後使用號碼"}), QStringList{""});
  change("billpay1", {}, {{"備註", ""}});
  // With the line back to what the dialog had read, the same entries go through without being
  // typed again.
  ui.click("確定");
  EXPECT_EQ(stored("chko", {"序號", "票據號碼", "收票人", "付款內容"}),
            QStringList{"000001|XY0000001|青山鋼鐵有限公司|115年12月應付帳款, 帳單編號:15120001"});
  EXPECT_EQ(stored("chkobook", {"用訖"}) + stored("billpay", {"本期結欠"}), (QStringList{"✓", "2,000.00"}));

  change("chko", {}, {{"票據金額", 3500}});
  ui.clickCell(0, "");
  ui.key(Qt::Key_Escape);
  // The amount was changed in the check's own table. Opening the dialog and leaving it with Escape
  // is enough for the bill's sum to pick up the 3,500.
  EXPECT_EQ(ui.text("付票總額"), "3,500.00");
}

TEST_F(Trade, ChecksAdvanceTheirBookToItsLastNumberAndEditsLeaveItAlone) {
  // The last used number is 48 of 50, so two checks are left: 49 and 50. The second one must mark
  // the book as used up.
  add("chkobook",
      {{"起始票號", "XY0000001"},
       {"終止票號", "XY0000050"},
       {"最後使用號碼", "XY0000048"},
       {"付款銀行編號", "01"},
       {"票別", "支票"}});
  openLines(purchases(), "S1");
  for (int line = 0; line < 2; ++line) {
    ui.key(Qt::Key_F3);
    ui.clickCell(line, "");
    ui.type("\n\n1160131\n1000\n");
    ui.click("確定");
  }
  EXPECT_EQ(stored("chko", {"序號", "票據號碼", "票據金額"}),
            (QStringList{"000001|XY0000049|1,000.00", "000002|XY0000050|1,000.00"}));
  EXPECT_EQ(stored("chkobook", {"最後使用號碼", "用訖"}), QStringList{"XY0000050|✓"});
  ui.clickCell(0, "");
  ui.fill("票據金額", "1500");
  ui.click("確定");
  EXPECT_EQ(stored("chko", {"序號", "票據號碼", "票據金額"}).first(), "000001|XY0000049|1,500.00");
  // Raising the first check to 1,500 makes 1,500 + 1,000 = 2,500 and leaves 2,500 open. The book
  // stays at 50: an edit must neither draw a new number nor set it back to 49.
  EXPECT_EQ(stored("chkobook", {"最後使用號碼", "用訖"}) + stored("billpay", {"付票總額", "本期結欠"}),
            (QStringList{"XY0000050|✓", "2,500.00|2,500.00"}));
}

TEST_F(Trade, ACheckPassesOverTheNumbersThatItsAccountHasIssued) {
  // This check was issued from the same bank account outside the book, whose own last used number
  // is blank. The book alone would offer XY0000001 a second time.
  add("chko", {{"序號", "000001"}, {"票據號碼", "XY0000001"}, {"付款行庫", "01"}});
  add("chkobook",
      {{"起始票號", "XY0000001"}, {"終止票號", "XY0000050"}, {"付款銀行編號", "01"}, {"票別", "支票"}});
  openLines(purchases(), "S1");
  ui.key(Qt::Key_F3);
  ui.clickCell(0, "");
  EXPECT_EQ(ui.rows({"起號"}), QStringList{"XY0000002"});
  ui.type("\n\n1160131\n1000\n");
  ui.click("確定");
  EXPECT_EQ(stored("chko", {"序號", "票據號碼"}), (QStringList{"000001|XY0000001", "000002|XY0000002"}));
  EXPECT_EQ(stored("chkobook", {"最後使用號碼"}), QStringList{"XY0000002"});
}

TEST_F(Trade, APayableLineGoesToTheBank) {
  openLines(purchases(), "S1");
  ui.key(Qt::Key_F3);
  ui.type("5000\n\n1151226\n");
  ui.screenshot("應付帳單管理-付款明細");
  ui.page("資料維護");
  ui.screenshot("應付帳單管理");
  ui.click("應付帳款轉帳");
  ui.screenshot("應付帳款轉帳");
  // The supplier of this bill is not among those paid by transfer, so the list is empty; the line
  // is handed over as a remittance below.
  EXPECT_EQ(ui.rows(), QStringList());
  expectFiguresInView();
  ui.alt('C');
  ui.click("應付帳款匯款");
  ui.alt('A');
  ui.screenshot("應付帳款匯款");
  ui.alt('P');
  EXPECT_EQ(stored("rmts", {"總金額"}), QStringList{"5,030.00"});
  ui.page("付款明細");
  ui.key(Qt::Key_F4);
  // Once handed to the bank, the line can no longer be deleted, though no note or check belongs to
  // it.
  EXPECT_EQ(ui.ok(), "本筆付款已匯款轉帳,不可刪除");
  ui.page("瀏覽");
  ui.screenshot("應付帳單管理-瀏覽");
  // Amounts take the room that they need, not that of the largest the bill could hold.
  EXPECT_EQ(ui.wholeColumns().size(), 17);
  EXPECT_EQ(ui.wholeColumns(1).size(), 8);
  ui.alt('P');
  ui.screenshot("應付帳單彙總表");
  ui.alt('P');
  EXPECT_THAT(print(), Has("15120001 S1 青山 0.00 5,000.00 5,000.00 0.00 0.00 0.00 5,000.00 0.00"));
  ui.alt('C');
  open("f3廠商對帳單");
  ui.screenshot(ui.title());
  ui.alt('P');
  EXPECT_THAT(print(), Has("青山鋼鐵有限公司"));
  open("f4付款明細表");
  ui.screenshot(ui.title());
  ui.alt('P');
  // A whole note amount is printed as the cash beside it, without cents.
  EXPECT_THAT(print(), AllOf(Has("青山 0 5,000 0"), Not(Has("0.00"))));
}

TEST_F(Trade, TheLongestNamesAndLargestAmountsArePrintedWhole) {
  // The final character differs from the rest and counts toward the length: name(8) is seven
  // fillers and the end mark. A name cut short loses the mark.
  const auto name = [](int characters) { return QString(characters - 1, u'長') + "尾"; };
  const Decimal largest = 999'999'999'999;
  change("own", {}, {{"公司簡稱", name(8)}, {"公司名稱", name(30)}, {"公司地址", name(40)}});
  change("cus", {}, {{"簡稱", name(8)}, {"公司全銜", name(30)}, {"公司地址", name(40)}});
  change("cusdept", {}, {{"送貨地址", name(40)}});
  addVoucher(*this, sales(), "V1", "C1", Date::roc(115, 12, 1), 99'999'999);
  change("out1", {}, {{"品名規格", name(20)}, {"數量", 99'999'999}, {"小計", largest}});
  change("out", {},
         {{"分支機構", "總公司"}, {"合計金額", largest}, {"應收金額", largest}, {"未收金額", largest}});
  generate(db(), sales(), 12);
  const Decimal billed = 9'999'999'999'999.99_d;
  // The bill's figures are set after the generation, since they are larger than its one voucher
  // could give and generating again would work them out anew.
  change("billsal", {}, {{"本期金額", billed}, {"本期合計", billed}, {"本期結欠", billed}});
  open("d1銷貨單");
  ui.alt('P');
  ui.type("\n");
  // Papers that leave the office end with the issuer's particulars, unbroken.
  const auto expectWhole = [this](const char* amount, const char* issuer = "") {
    ui.alt('P');
    EXPECT_THAT(print(), AllOf(Has(amount), Has(issuer)));
    ui.closeAll();
  };
  expectWhole("999,999,999,999", "統一編號: 04595257");
  open("d2應收帳單");
  ui.alt('P');
  expectWhole("9,999,999,999,999.99");
  open("d3客戶對帳單");
  expectWhole("9,999,999,999,999.99", "統一編號: 04595257");

  change("sup", {}, {{"簡稱", name(5)}, {"公司全銜", name(30)}, {"寄帳單地址", name(40)}});
  addVoucher(*this, purchases(), "V1", "S1", Date::roc(115, 12, 1), 99'999'999);
  change("txi1", {}, {{"品名規格", name(20)}, {"數量", 99'999'999}, {"小計", largest}});
  change("txi", {}, {{"合計金額", largest}, {"應付金額", largest}, {"未付金額", largest}});
  generate(db(), purchases(), 12);
  change("billpay", {}, {{"本期金額", billed}, {"本期合計", billed}, {"本期結欠", billed}});
  open("f2應付帳單");
  ui.alt('P');
  expectWhole("9,999,999,999,999.99");
  open("f3廠商對帳單");
  expectWhole("9,999,999,999,999.99", "統一編號: 04595257");
}

TEST_F(Trade, EveryScreenShowsTheLongestNamesAndLargestAmountsWhole) {
  const auto name = [](int characters) { return QString(characters - 1, u'長') + "尾"; };
  const Decimal bill = 9'999'999'999'999.99_d;
  const Decimal voucher = 999'999'999'999;
  change("own", {}, {{"公司簡稱", name(8)}, {"公司名稱", name(30)}});
  change("bank", {}, {{"戶名", name(20)}, {"存款帳號", "99999999999"}});
  change("bankall1", field("分行代號") == "0010", {{"分行名稱", name(10)}});
  change("cus", {}, {{"簡稱", name(8)}, {"統一編號", "12345678"}, {"電話1", "(02)2655-0100#123456"}});
  change("cusdept", {}, {{"送貨地址", name(40)}});
  change("sup", {}, {{"簡稱", name(5)}, {"公司全銜", name(30)}, {"付款帳號", "99999999999999"}});
  change("pro", {}, {{"品名規格", name(20)}, {"單位", name(3)}});
  for (const billing::Side* side : {&sales(), &purchases()}) {
    addVoucher(*this, *side, "V1", side->isSales ? "C1" : "S1", Date::roc(115, 12, 1), 1);
    // A supplier at the home bank too, to be paid by transfer.
    if (!side->isSales) addVoucher(*this, *side, "V2", "S2", Date::roc(115, 12, 1), 1);
    // The values are written straight to the table and do not add up. What counts here is the
    // width of each field, not the arithmetic between them.
    Assignments amounts = {
        {"合計金額", voucher}, {"折讓金額", 999'999'999},    {"營業稅", voucher},
        {side->due, voucher},  {side->advance, 999'999'999}, {side->open, voucher}};
    if (side->isSales) amounts.insert(amounts.end(), {{"分支機構", "總公司"}, {"發票號碼", "AB12345678"}});
    change(side->vouchers, {}, amounts);
    change(side->voucherLines, {},
           {{"品名規格", name(20)},
            {"單位", name(3)},
            {"數量", 99'999'999.99_d},
            {"單價", side->isSales ? 99'999'999.99_d : 999'999'999.99_d},
            {"小計", voucher}});
    generate(db(), *side, 12);
    Assignments sums;
    for (const char* field : {"上期結欠", "本期金額", "本期合計", "本期折讓", "本期結欠"})
      sums.push_back({field, bill});
    for (const Name& field : {side->cashSum, side->noteSum, side->bankSum, side->settledSum})
      sums.push_back({field, bill});
    change(side->bills, {}, sums);
    // The widest amounts a line takes: 15 digits on the receivable side, 13 on the payable one.
    const Decimal paid = side->isSales ? Decimal(999'999'999'999'999) : Decimal(9'999'999'999'999);
    for (const QString& number :
         side->isSales ? QStringList{"15120001"} : QStringList{"15120001", "15120002"}) {
      // The lines are added past the screen, so the bill's sums do not follow them; that is why
      // those were set by hand above. The note serial has to match the note and check records
      // added below, which the dialogs show.
      add(side->billLines,
          {{"帳單編號", number},
           {"項次", "01"},
           {side->lineDate, Date::roc(115, 12, 26)},
           {"現金", paid},
           {side->lineBankAmount, paid},
           {"票面金額", bill},
           {"票號", "AB1234567"},
           {"票到期日", Date::roc(116, 12, 31)},
           {side->lineNote, "000001"},
           {"備註", name(20)}});
    }
  }
  add("chki",
      {{"序號", "000001"},
       {"票據號碼", "AB1234567"},
       {"票據金額", bill},
       {"付票人類別", "客戶"},
       {"付票人代號", "C1"},
       {"付款人", name(15)},
       {"收款內容", name(20)},
       {"存款銀行", "01"},
       {"付款行庫", "8880010"},
       {"發票人帳號", "99999999999999"},
       {"收票日期", Date::roc(115, 12, 26)}});
  add("chko",
      {{"序號", "000001"},
       {"票據號碼", "AB1234567"},
       {"票別", "支票"},
       {"付款行庫", "01"},
       {"票據金額", 99'999'999.99_d},
       {"收票人類別", "廠商"},
       {"收票人代號", "S1"},
       {"收票人", name(30)},
       {"付款內容", name(20)},
       {"開票日期", Date::roc(115, 12, 26)}});
  // A note's cents are kept beside the cash and bank amounts, which have none.
  for (const char* list : {"d4收款明細表", "f4付款明細表"}) {
    open(list);
    ui.alt('P');
    // The receivable list's name starts with d. Cash and bank amounts are expected side by side
    // without decimals, followed by the note's amount with its cents.
    const QString whole = list[0] == 'd' ? "999,999,999,999,999" : "9,999,999,999,999";
    EXPECT_THAT(print(), Has(whole + " " + whole + " 9,999,999,999,999.99 AB1234567 116/12/31 " + name(20)))
        << list;
    ui.closeAll();
  }
  for (const billing::Side* side : {&sales(), &purchases()}) {
    open(side->isSales ? "d3客戶對帳單" : "f3廠商對帳單");
    ui.alt('P');
    EXPECT_THAT(print(), Has(side->advance.text() + " 999,999,999")) << side->advance.text().toStdString();
    ui.closeAll();
  }
  const auto look = [this](const QString& picture) {
    ui.screenshot(picture);
    EXPECT_EQ(clipped(*ui.front()), QStringList()) << picture.toStdString();
  };
  for (const char* screen : {"d1銷貨單", "f1進貨單"}) {
    open(screen);
    look(ui.title() + "-最長");
    ui.page("瀏覽");
    if (ui.title() == "銷貨單") {
      // The address is seen whole on the first page; here it leaves room for the invoice and the amounts.
      ui.screenshot("銷貨單-瀏覽-最長");
      // The exact list is compared, so a second text that is cut off fails the test even though
      // the address is allowed to be.
      EXPECT_EQ(clipped(*ui.front()), QStringList{"送貨地址=" + name(40)});
      EXPECT_THAT(ui.wholeColumns(),
                  testing::IsSupersetOf({"發票號碼", "合計金額", "折讓金額", "營業稅", "應收金額"}));
    } else {
      look(ui.title() + "-瀏覽-最長");
    }
    ui.closeAll();
  }
  for (const billing::Side* side : {&sales(), &purchases()}) {
    open(side->isSales ? "d2應收帳單" : "f2應付帳單");
    const QString screen = ui.title();
    look(screen + "-最長");
    ui.page(side->settling + "明細");
    look(screen + "-" + side->settling + "明細-最長");
    // The column without a heading opens the note or check behind the line, so the title read next
    // is that dialog's.
    ui.clickCell(0, "");
    look(ui.title() + "-最長");
    ui.click("取消");
    ui.page("瀏覽");
    look(screen + "-瀏覽-最長");
    // The browse takes the whole workspace, its height as its width, and each column is whole once it is
    // on view.
    const auto* area = window.findChild<QMdiArea*>();
    EXPECT_EQ(area->currentSubWindow()->size(), area->viewport()->size()) << screen.toStdString();
    EXPECT_THAT(ui.wholeColumns(), testing::IsSupersetOf({"帳單編號", "上期結欠", "本期金額", "本期合計"}));
    // Moving the current cell to the right scrolls the grid, which brings the settled sum and the
    // balance into view.
    for (int column = 0; column < 20; ++column) ui.key(Qt::Key_Right);
    EXPECT_THAT(ui.wholeColumns(), testing::IsSupersetOf({side->settledSum.text(), QString("本期結欠")}));
    if (!side->isSales) {
      // On a screen of 1920 the columns are drawn in to their texts, and the balance shows without a scroll.
      ui.closeAll();
      ui.run([this] { window.resize(1920, 1050); });
      open("f2應付帳單");
      ui.page("瀏覽");
      ui.screenshot("應付帳單管理-瀏覽-1920-最長");
      EXPECT_TRUE(ui.wholeColumns().contains("本期結欠")) << ui.wholeColumns().join(' ').toStdString();
      ui.closeAll();
      // The usual size and an open bill have to be restored, because the steps after this block go
      // on with the screen and closeAll has just closed it.
      ui.run([this] { window.resize(1366, 740); });
      open("f2應付帳單");
    }
    ui.page("資料維護");
    ui.alt('A');
    // Choosing a company puts its short name, now at full length, in the dialog that is about to
    // be measured.
    ui.choose("承辦公司", "01");
    look(ui.title() + "-最長");
    ui.alt('C');
    if (!side->isSales) {
      for (const char* handOver : {"應付帳款匯款", "應付帳款轉帳"}) {
        ui.click(handOver);
        look(ui.title() + "-最長");
        expectFiguresInView();
        ui.alt('C');
      }
    }
    ui.closeAll();
  }
}

// On a screen of 1024 the bill's pages fit the workspace's width: the frame does not scroll sideways.
TEST_F(Trade, ThePayableBillFitsTheWidthOfASmallScreen) {
  ui.run([this] { window.resize(1024, 740); });
  open("f2應付帳單");
  ui.page("付款明細");
  const auto* frame = window.findChild<QMdiArea*>()->currentSubWindow()->findChild<QScrollArea*>();
  ASSERT_TRUE(frame);
  // A maximum of zero means that the content is no wider than the viewport, so there is nothing to
  // scroll to.
  EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0);
}

// A dialog of a screen leaves the screen's name in view where the screen has room below it.
TEST_F(Trade, TheFilterDialogLeavesItsScreensCaptionInView) {
  // A workspace so low that the dialog, centred over the window, would stand over the screen's title bar.
  ui.run([this] { window.resize(1366, 380); });
  open("f2應付帳單");
  const auto* screen = window.findChild<QMdiArea*>()->currentSubWindow();
  // The inner widget starts below the title bar, so its y is the height of the strip above it. The
  // rectangle covers that strip across the full width, in screen coordinates like the dialog's
  // frame.
  const QRect caption(screen->mapToGlobal(QPoint()), QSize(screen->width(), screen->widget()->y()));
  ui.alt('F');
  EXPECT_EQ(ui.title(), "過濾條件設定");
  EXPECT_FALSE(ui.front()->frameGeometry().intersects(caption))
      << ui.front()->frameGeometry().top() << " " << caption.bottom();
  ui.alt('C');
}

TEST_F(Trade, AReadOnlyRightCannotGenerateAddSettleOrHandOver) {
  setRight(14, Access::ReadOnly);
  // The line carries the number that the generation will give the bill, so it appears on the page
  // and there is something that F4 could delete.
  add("billpay1", {{"帳單編號", "15120001"}, {"項次", "01"}});
  openLines(purchases(), "S1");
  ui.clickCell(0, "");
  ui.key(Qt::Key_F3);
  ui.key(Qt::Key_F4);
  // The title shows that no dialog has come up, and the count that one line is still there.
  EXPECT_EQ(ui.title() + QString::number(db().from("billpay1").count()), "應付帳單管理1");
  EXPECT_FALSE(ui.isEnabled("新增付款明細(F3)"));
  ui.page("資料維護");
  for (const char* caption : {"帳單產生", "應付帳款匯款", "應付帳款轉帳", "本期折讓"})
    EXPECT_FALSE(ui.isEnabled(caption)) << caption;
}

/// Vouchers of two companies on both sides of a bill's period, a return, and collection lines on both
/// sides of a range of dates, undated and of a bill that is gone.
class Papers : public Trade {
 protected:
  // The Trade part has been built before this body runs, so these rows are added to the seeded
  // trade data.
  Papers() {
    add("own",
        {{"公司編號", "02"}, {"公司簡稱", "雨水"}, {"公司名稱", "雨水貿易有限公司"}, {"付票銀行編號", "99"}});
    const auto sell = [&](const char* number, const char* customer, const char* company, int month, int day,
                          Decimal amount) {
      addVoucher(*this, sales(), number, customer, Date::roc(115, month, day), amount);
      // The company is set before the bills are generated, because a customer gets a separate bill
      // for each company.
      change("out", field("出貨單號") == number, {{"承辦公司", company}});
    };
    sell("S0000001", "C1", "01", 1, 25, 1000);
    // Numbered after the one of the end of the period: the statement goes by number, not by date.
    sell("S0000003", "C1", "01", 1, 26, 2000);
    for (int line : {2, 3}) {
      add("out1",
          {{"出貨單號", "S0000003"},
           {"項次", line},
           {"貨品編號", "P2"},
           {"品名規格", "六角螺帽 M6"},
           {"數量", line},
           {"單價", 10},
           {"小計", 10 * line}});
    }
    sell("S0000002", "C1", "01", 2, 25, -500);
    sell("S0000004", "C1", "01", 2, 26, 4000);
    sell("S0000005", "C1", "02", 2, 10, 5000);
    sell("S0000006", "C2", "01", 2, 10, 600);
    generate(db(), sales(), 1);
    // January comes first, since February brings its balance forward: 1,000 + 2,000 - 500 = 2,500
    // for C1 at the first company.
    generate(db(), sales(), 2);
    // These lines are added after the generation and past the screen, so the bills' balances do
    // not include them. The amounts all differ, so a total tells which lines were taken.
    const auto collect = [&](const char* bill, const char* number, Value date, Decimal cash) {
      add("billsal1", {{"帳單編號", bill}, {"項次", number}, {"收款日期", date}, {"現金", cash}});
    };
    collect("15020001", "01", Date::roc(115, 1, 31), 1);
    collect("15020001", "02", Date::roc(115, 2, 1), 2);
    collect("15020002", "01", Date::roc(115, 2, 28), 3);
    collect("15020002", "02", Date::roc(115, 3, 1), 4);
    collect("15020003", "01", Date(), 5);
    collect("15020003", "02", Date::roc(115, 2, 10), -6);
    collect("15029999", "01", Date::roc(115, 2, 10), 7);
  }

  /// The voucher or bill number that begins each printed line, and the amount that ends it.
  static QStringList linesOf(const QString& pages) {
    QStringList lines;
    // Takes "115/01/26 S0000003 ... 2,000" as "S0000003 2,000". The greedy middle runs to the last
    // amount on the line, and the multiline option lets ^ and $ match at each line instead of at
    // the ends of the whole text. Bill numbers are recognised for months 1 to 9 of year 115.
    const QRegularExpression line(
        "^(?:115/\\d\\d/\\d\\d )?(S0+\\d|150\\d{5}) .* (-?[\\d,.]+)$", QRegularExpression::MultilineOption);
    for (const auto& match : line.globalMatch(pages)) lines << match.captured(1) + u' ' + match.captured(2);
    return lines;
  }
};

TEST_F(Papers, EachPrintTakesTheEndsOfItsRangeInItsOrder) {
  // mid(1) skips January's bill. The periods differ by customer: C1 runs from the 26th to the
  // 25th, while C2 follows the calendar month.
  EXPECT_EQ(
      stored("billsal", {"帳單編號", "客戶編號", "承辦公司", "帳單起日", "帳單迄日", "本期結欠"}).mid(1),
      (QStringList{"15020001|C1|01|115/01/26|115/02/25|2,500.00", "15020002|C2|01|115/02/01|115/02/28|600.00",
                   "15020003|C1|02|115/01/26|115/02/25|5,000.00"}));
  open("d3客戶對帳單");
  ui.fill("帳單月份", "2");
  ui.alt('P');
  const QString statements = print();
  // S0000001 of 1/25 and S0000004 of 2/26 fall one day outside the period and must be missing. The
  // goods lines of S0000003 are listed one by one, and the second company's statement comes last.
  EXPECT_EQ(linesOf(statements), (QStringList{"S0000002 -500", "S0000003 2,000", "S0000003 20", "S0000003 30",
                                              "S0000006 600", "S0000005 5,000"}));
  // The company without an account of its own prints its statement without one.
  EXPECT_EQ(statements.count("匯款帳戶"), 2);
  EXPECT_THAT(statements.mid(statements.indexOf("雨水貿易有限公司")), Not(Has("匯款帳戶")));
  ui.alt('C');

  open("d1銷貨單");
  ui.alt('P');
  ui.key(Qt::Key_Down);
  ui.type("\n");
  ui.fill("出貨日期", "1150126");
  ui.fill("迄日", "1150225");
  ui.alt('P');
  const QString list = print();
  // Both ends of the range count: S0000003 is dated on the first day and S0000002 on the last. The
  // first company adds up to -500 + 2,000 + 600 = 2,100, and with the second one's 5,000 to 7,100.
  EXPECT_EQ(
      linesOf(list), (QStringList{"S0000002 -500", "S0000003 2,000", "S0000006 600", "S0000005 5,000"}));
  EXPECT_THAT(list, AllOf(Has("承辦公司: 01 晴天"), Has("小計 (共 3 筆) 2,100 0 0 2,100 0 2,100"),
                          Has("合計 (共 4 筆) 7,100")));
  ui.choose("承辦公司", "02");
  ui.alt('P');
  EXPECT_EQ(linesOf(print()), QStringList{"S0000005 5,000"});
  ui.closeAll();

  open("d4收款明細表");
  ui.fill("起始日期", "1150201");
  ui.fill("終止日期", "1150228");
  ui.alt('P');
  const QString collected = print();
  // 2 + 3 - 6 = -1. The lines of 1/31 and 3/1, the undated one and the one whose bill is gone stay
  // out of both the count and the sum.
  EXPECT_THAT(
      collected, AllOf(Has("收款日期: 115/02/01 至 115/02/28"), Has("15020001 02 大昌 2 "),
                       Has("15020003 02 大昌 -6 "), Has("15020002 01 永興 3 "), Has("合計 (共 3 筆) -1 ")));
  // The order goes by date and not by bill number: 2/10 is printed before 2/28.
  EXPECT_LT(collected.indexOf("15020003 02"), collected.indexOf("15020002 01"));
  ui.closeAll();

  open("d2應收帳單");
  ui.alt('P');
  ui.fill("月份", "2");
  ui.alt('P');
  const QString summary = print();
  EXPECT_EQ(linesOf(summary), (QStringList{"15020001 2,500.00", "15020002 600.00", "15020003 5,000.00"}));
  EXPECT_THAT(summary, AllOf(Has("帳單年月: 115 年 2 月"), Has("承辦公司: 02 雨水"), Has("小計 (共 2 筆)")));
}

TEST_F(Trade, ThePrintDialogsWarnOfAWrongYearOrMonth) {
  open("d2應收帳單");
  ui.alt('P');
  ui.fill("帳單年月", "");
  EXPECT_EQ(ui.ok(), "年度不可空白");
  // The year is refused, yet the focus ends up on the month, so that is the box the user stands in
  // after closing the message.
  EXPECT_EQ(ui.focused(), "月份");
  ui.fill("月份", "13");
  EXPECT_EQ(ui.ok(), "月份錯誤");
  EXPECT_EQ(ui.focused(), "月份");
  ui.closeAll();

  // The first pair is written with its type, which the list takes over for the second.
  for (const auto& [screen, refusal] :
       {std::pair{"d3客戶對帳單", "請指定年度月份"}, {"f3廠商對帳單", "請指定帳單年月"}}) {
    // Both sides get a bill for month 12, so the answer that there is nothing to print comes from
    // month 13 and not from empty tables.
    addVoucher(*this, sales(), "V1", "C1", Date::roc(115, 12, 1), 5000);
    addVoucher(*this, purchases(), "V1", "S1", Date::roc(115, 12, 1), 5000);
    generate(db(), sales(), 12);
    generate(db(), purchases(), 12);
    open(screen);
    ui.fill("帳單月份", "13");
    EXPECT_EQ(ui.ok(), "月份錯誤");
    // The warning does not clear the wrong month. It stays in the box, so printing can be tried
    // with it.
    EXPECT_EQ(ui.text("帳單月份"), "13");
    ui.alt('P');
    EXPECT_EQ(ui.ok(), "無資料可印");
    ui.fill("帳單年度", "");
    ui.alt('P');
    EXPECT_EQ(ui.ok(), "月份錯誤");  // Leaving the month again.
    EXPECT_EQ(ui.ok(), refusal);
    ui.closeAll();
  }
}

}  // namespace
}  // namespace qorin::test
