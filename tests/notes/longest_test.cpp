#include <QAbstractItemView>
#include <QTableView>

#include "notes/fixture.h"
#include "notes/rules/checkbooks.h"
#include "notes/screens/c2支票列印.h"

namespace qorin::test {
namespace {

using notes::kCheck;
using notes::kPromissoryNote;

/// Every name as long as its field allows, and amounts as large as the boxes take.
class Longest : public NotesTest {
 protected:
  static QString name(int characters) { return QString(characters - 1, u'長') + "尾"; }
  static constexpr const char* kAmount = "9,999,999,999.99";
  /// A payee of the length that most lists keep on one line.
  static QString thirteen() { return QString(12, u'短') + "尾"; }

  Longest() {
    const Decimal largest = Decimal::parse(u"9999999999.99").value();
    // Sixteen voucher lines of the largest amount.
    const Decimal mostVouchers = Decimal::parse(u"159999999999.84").value();
    change("bank", {}, {{"戶名", name(20)}, {"英文抬頭", QString(59, u'W') + "E"}});
    for (const char* bank : {"888", "881"})
      change("bankall1", field("銀行代號") == bank, {{"分行名稱", name(10)}});
    change("ctrl", {}, {{"名稱", name(30)}, {"連絡地址", name(40)}});
    // Open, for discounting, cashed and bounced; a check open and one cashed.
    const Assignments states[] = {
        {},
        {{"票據貼現", true}},
        {{"已兌現", true}, {"兌現日期", day(12, 26)}},
        {{"退票", true}, {"退票日期", day(12, 26)}}};
    for (const Assignments& state : states) {
      Row note = addReceived(
          {{"票據金額", largest},
           {"付款人", name(15)},
           {"收款內容", name(20)},
           {"發票人帳號", "12345678901234"},
           {"託收日期", day(12, 26)}});
      if (!state.empty()) change("chki", field("序號") == note.text("序號"), state);
    }
    // An open check, and a cashed promissory note.
    for (const bool cashed : {false, true}) {
      addIssued(
          {{"票別", cashed ? kPromissoryNote : kCheck},
           {"票據金額", largest},
           {"付款合計", mostVouchers},
           {"收票人", name(30)},
           {"付款內容", name(20)},
           {"已兌現", cashed}});
    }
    addIssued({{"票據金額", largest}, {"收票人", thirteen()}, {"付款內容", name(20)}});
    addBook("01", "KX0000101", "KX0000150", {{"列印抬頭", true}});
    for (int line = 1; line <= 16; ++line) {
      add("chkodtl",
          {{"序號", "000001"},
           {"項次", line},
           {"憑證日期", day(11, line)},
           {"憑證單號", "AB12345678"},
           {"憑證金額", largest}});
    }
  }

  /// Pictures what is in front, and fails the test for each box or whole cell on view that does not show
  /// all it holds.
  void look(const QString& picture) {
    ui.screenshot(picture);
    QStringList clipped = ui.clippedBoxes();
    const auto tooWide = [&](const QWidget& widget, const QString& text, int room) {
      if (widget.fontMetrics().horizontalAdvance(text) > room) clipped << text;
    };
    for (const QTableView* grid : ui.front()->findChildren<QTableView*>()) {
      if (!grid->isVisible()) continue;
      const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
      for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
          const QModelIndex cell = grid->model()->index(row, column);
          const QRect rect = grid->visualRect(cell);
          if (grid->isColumnHidden(column) || !grid->viewport()->rect().contains(rect)) continue;
          tooWide(*grid, cell.data().toString(), rect.width() - margins);
        }
      }
    }
    EXPECT_THAT(clipped, testing::IsEmpty()) << "cut in " << picture.toStdString();
  }

  /// Prints what the screen on view prints, keeps its first page and answers whether the amount is whole.
  void expectWhole(char key = 'P') {
    ui.alt(key);
    EXPECT_THAT(print(), Has(kAmount)) << ui.title().toStdString();
  }
};

// A drawer's name of thirty capitals, which are wider than the digits that boxes are measured in.
TEST_F(Longest, ADrawerNamedInCapitalsIsShownWhole) {
  change("chki", {}, {{"付款人", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"}});
  open("b1收票作業");
  look("收票管理-發票人大寫");
  ui.page("瀏覽");
  look("收票管理-瀏覽-發票人大寫");
  ui.page("資料維護");
  ui.alt('P');
  look("代收票據-發票人大寫");
}

TEST_F(Longest, EveryNotesScreenShowsAndPrintsThemWhole) {
  open("b1收票作業");
  look("收票管理-最長");
  EXPECT_EQ(ui.text("票據金額"), kAmount);
  ui.page("瀏覽");
  look("收票管理-瀏覽-最長");
  ui.page("資料維護");
  ui.alt('P');
  look("代收票據-最長");
  ui.alt('A');
  ui.alt('T');
  writeDiskette();
  expectWhole();
  ui.alt('R');
  expectWhole();
  ui.alt('C');
  ui.alt('C');
  ui.yes();
  ui.closeAll();

  for (const char* list :
       {"b2未兌現應收票", "b3已兌現應收票", "b4應收票據一覽表", "b5退票一覽表", "b6票據彙總表",
        "c3未兌現應付票", "c4已兌現應付票", "c5應付票據一覽表", "c6交易對象未兌現票據"}) {
    open(list);
    ui.alt('P');
    const QString pages = print();
    EXPECT_THAT(pages, Has(kAmount)) << list;
    // Neither the heading nor a payee of 13 characters wraps where the page has room.
    if (QStringList{"b6", "c5", "c6"}.contains(QString(list).left(2))) {
      EXPECT_THAT(pages, AllOf(Has("票據到期日"), Has(thirteen()))) << list;
    }
    ui.closeAll();
  }

  open("c2付票作業");
  ui.alt('T');
  look("付票管理-最長");
  ui.page("付款明細");
  look("付票管理-付款明細-最長");
  ui.page("瀏覽");
  look("付票管理-瀏覽-最長");
  ui.page("資料維護");
  change("cfg", {},
         {{"支票聯式", 3},
          {"列印簽回聯金額", true},
          {"列印帳號票號", true},
          {"列印簽回聯抬頭", true},
          {"列印備註", true}});
  printers.names.clear();
  ui.alt('P');
  look("付票列印-最長");
  for (const auto& [key, kind] : {std::pair('A', kCheck), std::pair('B', kPromissoryNote)}) {
    if (key == 'B') {
      ui.alt('C');
      ui.alt('N');
      ui.alt('P');
    }
    ui.alt(key);
    ui.waitUntil([this] { return !dynamic_cast<Placard*>(QApplication::activeModalWidget()); });
    picturePdf(onDrive("c:\\chkprint.pdf"), kind + "三聯式-最長");
    const QString paper = pdfText(onDrive("c:\\chkprint.pdf")).remove(u' ');
    EXPECT_THAT(paper, AllOf(Has(kAmount), Has(name(30)), Has("159,999,999,999.84")));
    // Only the check has voucher lines.
    EXPECT_EQ(paper.contains("115/11/16AB12345678" + QString(kAmount)), kind == kCheck);
  }
  ui.closeAll();
  printers.names = {"測試印表機"};

  open("c1支票本設定");
  look("支票本設定-最長");
  ui.page("瀏覽");
  look("支票本設定-瀏覽-最長");
  ui.page("資料維護");
  ui.alt('P');
  ui.click("未用訖");
  ui.alt('P');
  EXPECT_THAT(print(), Has(name(20)));
  ui.closeAll();
}

}  // namespace
}  // namespace qorin::test
