/*
 * Fills the master tables with the longest values and checks that screens, lists and printouts
 * show them uncut. The fixture stores the rows, so a test opens a screen and finds them there.
 * Boxes and picker cells are measured in pixels, while printouts are searched for the character 尾
 * that closes each long name. Screens with a plain list and one report share a loop; the customer,
 * partner and code change screens follow on their own.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include "support/driver.h"

namespace qorin::test {
namespace {

/// Every master with its longest names and largest amounts, shown and printed.
class Longest : public ScreenTest {
 protected:
  Longest() {
    add("bankall", {{"銀行代號", "999"}, {"銀行名稱", name(5)}, {"全銜", name(20)}});
    add("bankall1",
        {{"銀行代號", "999"},
         {"分行代號", "9999"},
         {"分行名稱", name(10)},
         {"全銜", name(20)},
         {"電話", "(049) 2222-333333"}});
    add("bank",
        {{"編號", "99"},
         {"行庫代號", "9999999"},
         {"存款帳號", "99999999999"},
         {"戶名", name(20)},
         {"英文抬頭", english(60)},
         {"存款類別", "支存"},
         {"票貼帳戶", true},
         {"列印抬頭", true}});
    // The company below pays from account 88, which has to be at the home bank; account 99 belongs
    // to the invented branch 9999999.
    add("bank", {{"編號", "88"}, {"行庫代號", "8880010"}, {"存款帳號", "00120000019"}});
    add("own",
        {{"公司編號", "99"},
         {"公司簡稱", name(8)},
         {"公司名稱", name(30)},
         {"英文名稱", english(80)},
         {"公司地址", name(40)},
         {"統一編號", "A123456789"},
         {"電話一", phone()},
         {"電話二", phone()},
         {"電話三", phone()},
         {"傳真機", phone()},
         {"負責人", name(5)},
         {"付票銀行編號", "88"},
         {"所得稅稽徵機關", "A99"},
         {"所得稅媒體代號", "ZZZZ"}});
    // The fields that customers and suppliers have in common; joined() adds those in which they
    // differ.
    const Assignments trader = {
        {"公司全銜", name(30)},  {"統一編號", "A123456789"}, {"電話1", phone()},
        {"電話2", phone()},      {"傳真", phone()},          {"公司地址", name(40)},
        {"結帳日期", 31},        {"付款方式", "匯款"},       {"付款帳號", "99999999999999"},
        {"付款行庫", "9999999"}, {"郵遞區號", "99999"}};
    add("cus",
        joined(trader,
               {{"客戶編號", "MW0009"},
                {"簡稱", name(8)},
                {"電話3", phone()},
                {"連絡人", name(7)},
                {"負責人", name(7)},
                {"發票聯式", "三聯"}}));
    add("cusdept", {{"客戶編號", "MW0009"}, {"項次", 1}, {"分支機構", name(5)}, {"送貨地址", name(40)}});
    add("sup",
        joined(trader,
               {{"廠商編號", "MW0009"},
                {"簡稱", name(5)},
                {"寄帳單地址", name(40)},
                {"負責人", name(5)},
                {"聯絡人", name(5)}}));
    add("pro",
        {{"貨品編號", "MW0009"},
         {"品名規格", name(20)},
         {"單位", name(3)},
         {"進價", largest()},
         {"單價", largest()}});
    add("ctrl",
        {{"交易對象", "客戶"},
         {"代號", "MW0009"},
         {"名稱", name(30)},
         {"行庫代號", "9999999"},
         {"帳號", "99999999999999"},
         {"統一編號", "A123456789"},
         {"郵遞區號", "99999"},
         {"連絡地址", name(40)}});
  }

  /// The boxes on view whose text does not fit.
  QStringList clipped() const {
    // Collects the accessible names of the boxes, so that a failure tells which ones are too
    // narrow.
    QStringList boxes;
    for (const QLineEdit* edit : ui.front()->findChildren<QLineEdit*>()) {
      // Room for the frame and inner margins: a text of 100 pixels fits a box of 108 but not one
      // of 107.
      constexpr int kMargins = 8;
      // Boxes on a page that is not open are skipped; a test has to turn to the page first.
      if (edit->isVisible() && edit->fontMetrics().horizontalAdvance(edit->text()) + kMargins > edit->width())
        boxes << edit->accessibleName();
    }
    return boxes;
  }

  /// The cells of the lists on view whose text does not fit.
  QStringList clippedCells() const {
    QStringList cells;
    for (const QTableView* list : ui.front()->findChildren<QTableView*>()) {
      const QAbstractItemModel& model = *list->model();
      // Goes through the model rather than the painted rows, so cells scrolled out of view are
      // measured too.
      for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
          const QString text = model.index(row, column).data().toString();
          constexpr int kMargins = 8;
          if (list->fontMetrics().horizontalAdvance(text) + kMargins > list->columnWidth(column))
            cells << text;
        }
      }
    }
    return cells;
  }

  /// So many characters, the last one telling whether it was cut.
  static QString name(int characters) { return QString(characters - 1, u'髒') + "尾"; }
  /// Capitals, with a blank between words of five.
  static QString english(int letters) {
    // Every sixth character is a blank: english(8) gives "ABCDE GE". The last letter is added
    // separately, because at 60 letters that place would otherwise fall on a blank and the end of
    // the text could not be seen.
    QString text;
    while (text.size() < letters - 1)
      text += text.size() % 6 == 5 ? u' ' : QChar(char16_t(u'A' + text.size() % 26));
    return text + "E";
  }
  static QString phone() { return "(0826) 9999-99999999"; }
  // Takes the first list by value, so trader is still unchanged when the supplier row is built
  // from it.
  static Assignments joined(Assignments values, const Assignments& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
  }
  // Parsed from text, since a floating-point literal cannot hold these 18 digits exactly.
  static Decimal largest() { return Decimal::parse(u"9999999999999999.99").value(); }
};

// A name may wrap in a list, but each one ends in its last character.
TEST_F(Longest, EveryScreenAndListShowsThemWhole) {
  const auto expectWhole = [this](const QString& screen, qsizetype names, const QStringList& whole) {
    const QString pages = print();
    // A name that was cut loses its 尾 and lowers the count. The company row, for example, has four
    // such values: short name, full name, address and 負責人.
    EXPECT_EQ(pages.count(u'尾'), names) << screen.toStdString();
    for (const QString& text : whole) EXPECT_THAT(pages, Has(text)) << screen.toStdString();
  };
  const QString amount = "9,999,999,999,999,999.99";
  // Each entry gives the screen, the number of long names on its printout and texts that must
  // appear there whole.
  for (const auto& [screen, names, whole] : {
           std::tuple{"a1公司銀行帳號", 2, QStringList{"99999999999", english(60).right(4)}},
           // Both addresses have lines of ten characters.
           {"a3廠商資料", 7, {"99999999999999", phone(), QString(10, u'髒')}},
           {"a4公司資料", 4, {"A123456789", english(80).right(4), phone()}},
           {"a5貨品資料", 2, {amount + " " + amount}},
           {"國內銀行資料", 3, {"2222-333333"}},
       }) {
    open(screen);
    ui.alt('L');
    ui.screenshot(ui.title() + "-最長");
    EXPECT_EQ(clipped(), QStringList()) << screen;
    // Ctrl+PageDown turns from the entry page to the list, so both pages are seen before printing.
    ui.key(Qt::Key_PageDown, Qt::ControlModifier);
    ui.screenshot(ui.title() + "-瀏覽-最長");
    ui.alt('P');
    expectWhole(screen, names, whole);
    ui.closeAll();
  }

  open("a2客戶資料");
  ui.screenshot("客戶資料-最長");
  EXPECT_EQ(clipped(), QStringList());
  ui.page("分支機構(送貨地址)");
  ui.screenshot("客戶資料-分支機構-最長");
  ui.page("瀏覽");
  ui.screenshot("客戶資料-瀏覽-最長");
  // The full name and the address are longer than a column's usual room, but not than the page.
  EXPECT_THAT(ui.wholeColumns(), testing::IsSupersetOf({"客戶編號", "簡稱", "公司全銜"}));
  // The address column starts out of view; four steps to the right bring it in, and it must then
  // be wholly visible.
  for (int column = 0; column < 4; ++column) ui.key(Qt::Key_Right);
  ui.screenshot("客戶資料-瀏覽-地址-最長");
  EXPECT_THAT(ui.wholeColumns(), testing::Contains("公司地址"));
  // The customer screen offers a choice of reports, so the second Alt+P is the one that prints.
  // The choice stays open for the telephone list below.
  ui.alt('P');
  ui.alt('P');
  // The address has room for lines of 13 characters and more.
  expectWhole("cusrpt1", 6, {"99999999999999", phone(), QString(13, u'髒'), "統一編號 / 聯式"});
  ui.click("電話簿");
  ui.alt('P');
  expectWhole("cusrpt2", 3, {phone()});
  ui.closeAll();

  open("a7交易對象管理");
  ui.screenshot("交易對象管理-最長");
  EXPECT_EQ(clipped(), QStringList());
  ui.click("行庫代號");
  ui.key(Qt::Key_F1);
  // Typing the code brings the invented bank with the longest names into view before the cells are
  // measured.
  ui.type("9999999");
  ui.screenshot("全國銀行挑選-最長");
  EXPECT_EQ(clippedCells(), QStringList());
  ui.closeAll();

  open("s5更改交易對象代號");
  ui.choose("交易對象類別", "客戶");
  ui.fill("原交易對象代號", "MW0009");
  ui.screenshot("更改交易對象代號-最長");
  EXPECT_EQ(clipped(), QStringList());
  ui.click("原交易對象代號");
  ui.key(Qt::Key_F1);
  ui.screenshot("交易對象挑選-最長");
  EXPECT_EQ(clippedCells(), QStringList());
  ui.alt('N');
  // Code MW0008 is used because MW0009 is taken and would bring up a message instead of letting
  // the other boxes be filled.
  ui.type("MW0008\t" + name(30) + "\t9999999\t99999999999999\tA123456789");
  ui.screenshot("交易對象新增-最長");
  EXPECT_EQ(clipped(), QStringList());
}

}  // namespace
}  // namespace qorin::test
