/*
 * Stores records as wide as their fields allow, then drives the bank windows and printouts to see
 * that nothing is cut off or shrunk. One helper measures texts on the front window against their
 * room, the other compares word heights in a printed PDF. The fixture first stores the company,
 * bank and partner that the tests share; a test then adds its own records before it opens a
 * window. Amounts come in two sizes, the largest a field shows and the largest a diskette file
 * takes, and the bigger kind has to be unticked before a diskette is written.
 */
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

#include "bankoffice.h"

namespace qorin::test {
namespace {

/// The texts on view in front that their box or cell cannot show whole.
QStringList clipped(const QWidget& front) {
  // The texts themselves are gathered, not a flag, so a failed comparison with an empty list names
  // what was cut.
  QStringList cut;
  for (const QLineEdit* box : front.findChildren<QLineEdit*>()) {
    // With no margins, a box whose contents are 100 pixels wide leaves 96 for its text: 96 passes
    // and 97 is reported.
    const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
    // Boxes on a page that is not in front are invisible and skipped, so each page must be brought
    // forward and checked again.
    if (box->isVisible() && box->fontMetrics().horizontalAdvance(box->text()) > room) cut << box->text();
  }
  for (const QTableView* grid : front.findChildren<QTableView*>()) {
    if (!grid->isVisible()) continue;
    const QAbstractItemModel& model = *grid->model();
    // Goes through the model, not the viewport, so cells scrolled out of sight are measured too.
    for (int row = 0; row < model.rowCount(); ++row) {
      for (int column = 0; column < model.columnCount(); ++column) {
        const QString text = model.index(row, column).data().toString();
        // A text of 94 pixels just fits a column of 100, one of 95 does not.
        if (grid->fontMetrics().horizontalAdvance(text) + 6 > grid->columnWidth(column)) cut << text;
      }
    }
  }
  return cut;
}

/// The amounts on the printed pages that are set lower than most, as a number squeezed into its cell is.
QStringList squeezed(const QString& pdf) {
  // Captures top edge, bottom edge and amount. At least one comma group is required, so 1,000 and
  // 9,999.99 are measured, while 999.99, dates and codes such as 8880098 are passed over.
  static const QRegularExpression kWord(
      R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">(-?[0-9]{1,3}(,[0-9]{3})+(\.[0-9]{2})?)</word>)re");
  QList<std::pair<QString, double>> amounts;
  QMap<double, int> heights;
  for (const auto& match : kWord.globalMatch(outputOf("pdftotext", {"-bbox", pdf, "-"}))) {
    // Rounding to tenths puts heights that differ by a hair into one group: 9.96 and 10.04 both
    // count as 10.
    const double height = std::round((match.captured(2).toDouble() - match.captured(1).toDouble()) * 10) / 10;
    amounts.push_back({match.captured(3), height});
    ++heights[height];
  }
  double usual = 0;
  for (auto each = heights.cbegin(); each != heights.cend(); ++each) {
    // Heights come in ascending order and only a larger count replaces the choice, so a tie goes
    // to the lower one: with two amounts at 7 and two at 10 the usual is 7 and nothing is
    // reported.
    if (each.value() > heights.value(usual)) usual = each.key();
  }
  QStringList lower;
  for (const auto& [amount, height] : amounts) {
    // A page without matching amounts gives an empty list as well, so callers also look for the
    // figures they expect in the text.
    if (height < usual) lower << amount;
  }
  return lower;
}

/// Every field at its widest: names that fill their bytes, and amounts at their largest.
class Widest : public BankOffice {
 protected:
  /// So many bytes, in wide letters with a tail that shows whether the end is seen.
  static QString wide(int bytes) { return QString(bytes / 2 - 1, u'寬') + "尾"; }
  /// A holder's name in capitals, which from a lookup stay narrow, of all its 60 bytes.
  static QString narrow() {
    // 58 ASCII characters plus one Chinese character counted as two bytes make the 60.
    return QString("TAIWAN WORLDWIDE PRECISION MACHINERY MANUFACTURING CO LTD.") + "尾";
  }

  Widest() {
    // At two bytes a character, wide(16) is seven 寬 and the closing 尾, eight characters in all.
    change("own", {}, {{"公司簡稱", wide(16)}, {"公司名稱", wide(60)}, {"電話一", "(02) 2555-1234 #9999"}});
    change("bank", {}, {{"戶名", wide(40)}});
    add("bankall1", {{"銀行代號", "888"}, {"分行代號", "0098"}, {"分行名稱", wide(20)}, {"全銜", wide(40)}});
    // This code is the 888 and 0098 of the branch row above, joined.
    change("bank", {}, {{"行庫代號", "8880098"}});
    addPartner("廠商", "W1", "", "8880098", "12345678901234", "A123456789");
    change("ctrl", field("代號") == "W1", {{"名稱", narrow()}});
  }

  /// Prints, and expects no amount to be squeezed to fit.
  QString printWhole() {
    QString text = print();
    // print() has to come first, since the PDF it leaves is what gets measured. A failure does not
    // stop the test; it quotes the first two lines of the text to tell which printout it was.
    EXPECT_EQ(squeezed(printers.pdf), QStringList()) << text.section(u'\n', 0, 1).toStdString();
    return text;
  }

  // Thirteen integer digits. Two such amounts already add up to fourteen, so totals can be wider
  // than a single field's largest value.
  inline static const Decimal kLargest = 9'999'999'999'999.99_d;
  /// What the interchange files take, with their eleven integer digits.
  inline static const Decimal kLargestSent = 99'999'999'999.99_d;
};

TEST_F(Widest, RemittancesShowAndPrintTheirWidestFieldsWhole) {
  const Assignments widest{
      {"收款人代號", "W1"},       {"收款人戶名", narrow()},
      {"付款行庫", "8880098"},    {"收款人帳號", "12345678901234"},
      {"統一編號", "A123456789"}, {"申請人", wide(40)},
      {"備註", wide(38)}};
  // Marked as already on a diskette, so it stays out of the diskette window and comes back in the
  // later list. The total is exact: 9,999,979,999,999.99 plus twice 9,999,999.99 is
  // 9,999,999,999,999.97.
  Assignments sent = widest;
  sent.insert(
      sent.end(),
      {{"匯款日期", Date::roc(115, 12, 1)},
       {"匯款金額", 9'999'979'999'999.99_d},
       {"手續費", 9'999'999.99_d},
       {"郵電費", 9'999'999.99_d},
       {"總金額", 9'999'999'999'999.97_d},
       {"已存入磁片", true},
       {"交易號碼", "0001"}});
  addRemittance("000001", sent);
  Assignments unsent = widest;
  unsent.insert(
      unsent.end(),
      {{"匯款金額", kLargestSent},
       {"手續費", 99'999.99_d},
       {"郵電費", 99'999.99_d},
       {"總金額", 100'000'199'999.97_d}});
  addRemittance("000002", unsent);
  addRemittance("000003", unsent);
  // Thirteen integer digits fit the window but not the eleven of the file, so this is the record
  // the diskette must refuse.
  Assignments tooLarge = widest;
  tooLarge.insert(
      tooLarge.end(),
      {{"匯款金額", 9'999'999'999'799.99_d},
       {"手續費", 99'999.99_d},
       {"郵電費", 99'999.99_d},
       {"總金額", 9'999'999'999'999.97_d}});
  addRemittance("000004", tooLarge);
  add("rmtset",
      {{"收款人類別", "廠商"},
       {"收款人代號", "W1"},
       {"收款人戶名", narrow()},
       {"付款行庫", "8880098"},
       {"收款人帳號", "12345678901234"},
       {"統一編號", "A123456789"},
       {"匯款金額", 9'999'999'999'979.99_d},
       {"手續費", 9'999.99_d},
       {"郵電費", 9'999.99_d},
       {"總金額", kLargest},
       {"申請人", wide(40)},
       {"備註", wide(38)}});

  open("g1匯款");
  ui.click("首筆");
  ui.screenshot("匯款作業-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "匯款作業-最寬";
  EXPECT_EQ(texts({"匯款金額", "手續費", "總金額", "收款人戶名"}),
            "9,999,979,999,999.99|9,999,999.99|9,999,999,999,999.97|" + narrow());
  ui.page("瀏覽");
  ui.screenshot("匯款作業-瀏覽-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "匯款作業-瀏覽-最寬";
  ui.page("資料維護");
  ui.click("末筆");
  ui.click("轉入磁片");
  ui.fill("公司編號", "01");
  ui.alt('A');
  ui.screenshot("媒體匯款作業-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "媒體匯款作業-最寬";
  // The window shows whole units of exact sums: twice 99,999,999,999.99 plus 9,999,999,999,799.99
  // is 10,199,999,999,799.97, shown as 10,199,999,999,800. The total is that sum plus both fees of
  // the three records.
  EXPECT_EQ(
      texts({"匯款金額", "手續費", "筆數", "總金額"}), "10,199,999,999,800|300,000|3|10,200,000,599,800");
  ui.alt('Y');
  EXPECT_EQ(ui.errors(), QStringList{"000004付款金額超過媒體檔的位數"});
  // Rows count from 0, so this unticks 000004, the third of the unsent records, and leaves two
  // that fit.
  ui.clickCell(2, "挑選");
  EXPECT_EQ(texts({"匯款金額", "手續費", "筆數", "總金額"}), "200,000,000,000|200,000|2|200,000,400,000");
  ui.alt('Y');
  writeDiskette();
  ui.ok();
  ui.alt('P');
  const QString list = printWhole();
  // The total ends in .98, so it does not add to this count; the two hits are the two detail
  // lines.
  EXPECT_EQ(list.count("99,999,999,999.99"), 2);
  // On this list the holder's name stands in full-width letters, so its tail is searched for in
  // that form.
  EXPECT_EQ(list.count("ＴＤ．尾"), 2);
  EXPECT_THAT(list, AllOf(Has(wide(60)), Has("NT$ 200,000,000,000"),
                          Has("合計 (共 2 筆) 199,999,999,999.98 199,999.98 199,999.98")));
  ui.alt('C');
  ui.yes();

  ui.alt('P');
  ui.fill("自", "1151201");
  ui.alt('D');
  EXPECT_THAT(printWhole(), AllOf(Has("9,999,979,999,999.99 9,999,999.99 9,999,999.99"), Has("LTD.尾")));
  ui.alt('S');
  // The sum takes in 000001 and the two records just written: 9,999,979,999,999.99 +
  // 199,999,999,999.98. 000004 was never written and stays out.
  EXPECT_THAT(printWhole(), AllOf(Has("10,199,979,999,999.97"), Has("LTD.尾")));
  ui.alt('C');
  ui.closeAll();

  open("g2匯款設定");
  ui.screenshot("每期固定匯款資料設定-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "每期固定匯款資料設定-最寬";
  EXPECT_EQ(texts({"匯款金額", "手續費", "總金額"}), "9,999,999,999,979.99|9,999.99|9,999,999,999,999.99");
  ui.page("瀏覽");
  ui.screenshot("每期固定匯款資料設定-瀏覽-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "每期固定匯款資料設定-瀏覽-最寬";
  ui.alt('P');
  EXPECT_THAT(printWhole(), AllOf(Has("9,999,999,999,979.99 9,999.99 9,999.99"), Has("LTD.尾")));
}

TEST_F(Widest, TransfersShowAndPrintTheirWidestFieldsWhole) {
  const Assignments widest{
      {"轉帳人代號", "W1"},
      {"轉帳戶名", narrow()},
      {"轉帳帳號", "00110123456"},
      {"統一編號", "A123456789"},
      {"摘要", "年終獎金"}};
  Assignments sent = widest;
  sent.insert(
      sent.end(),
      {{"轉帳日期", Date::roc(115, 12, 1)},
       {"預定扣帳日", Date::roc(115, 12, 1)},
       {"交易金額", kLargest},
       {"扣款帳號", "00150008887"},
       {"行庫代號", "8880098"},
       {"已存入磁片", true},
       {"交易號碼", "0001"}});
  addTransfer("000001", sent);
  Assignments unsent = widest;
  unsent.insert(unsent.end(), {{"交易金額", kLargestSent}});
  addTransfer("000002", unsent);
  addTransfer("000003", unsent);
  Assignments tooLarge = widest;
  // The same amount as in 000001, but not yet sent, so it meets the eleven-digit limit of the
  // file.
  tooLarge.insert(tooLarge.end(), {{"交易金額", kLargest}});
  addTransfer("000004", tooLarge);
  add("mediaset",
      {{"轉帳人類別", "廠商"},
       {"轉帳人代號", "W1"},
       {"轉帳戶名", narrow()},
       {"轉帳帳號", "00110123456"},
       {"統一編號", "A123456789"},
       {"交易金額", kLargest},
       {"摘要", "年終獎金"},
       {"交易別", "入帳"}});
  add("c_media", {{"轉帳摘要", "年終獎金"}, {"交易別", "入帳"}});

  open("g3轉帳");
  ui.click("首筆");
  ui.screenshot("銀行轉帳作業-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "銀行轉帳作業-最寬";
  EXPECT_EQ(texts({"交易金額", "轉帳戶名"}), "9,999,999,999,999.99|" + narrow());
  ui.page("瀏覽");
  ui.screenshot("銀行轉帳作業-瀏覽-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "銀行轉帳作業-瀏覽-最寬";
  ui.page("資料維護");
  ui.click("轉入磁片");
  ui.fill("銀行編號", "01");
  // This first click turns the printing of the agreed transfer day off, as the first printout
  // below confirms; the second click turns it on again.
  ui.click("列印約定轉帳日");
  ui.alt('A');
  ui.screenshot("媒體轉帳作業-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "媒體轉帳作業-最寬";
  EXPECT_EQ(ui.text("入帳總金額"), "10,199,999,999,999.97");
  ui.alt('Y');
  EXPECT_EQ(ui.errors(), QStringList{"000004. 付款金額超過媒體檔的位數"});
  ui.clickCell(2, "挑選");
  EXPECT_EQ(ui.text("入帳總金額"), "199,999,999,999.98");
  ui.alt('Y');
  writeDiskette();
  ui.ok();
  ui.alt('P');
  const QString list = printWhole();
  EXPECT_EQ(list.count("99,999,999,999.99"), 2);
  EXPECT_EQ(list.count("LTD.尾"), 2);
  EXPECT_THAT(list, AllOf(Has("199,999,999,999.98"), Has(wide(20)), Has("年終獎金"), Not(Has("約定轉帳日"))));
  picturePdf(printers.pdf, "媒體轉帳遞送單-不印約定轉帳日");
  ui.click("列印約定轉帳日");
  ui.alt('P');
  EXPECT_THAT(printWhole(), AllOf(Has("約定轉帳日 115/12/26"), Has("合計 (共 2 筆) 199,999,999,999.98")));
  ui.alt('C');
  ui.yes();

  ui.alt('P');
  ui.fill("自", "1151201");
  ui.key(Qt::Key_P, Qt::AltModifier);
  // The same figure as in the diskette window earlier, but from other records: there 000004
  // supplied the large amount, here it is 000001 with the two just written.
  EXPECT_THAT(printWhole(), AllOf(Has("9,999,999,999,999.99"), Has("合計 (共 3 筆) 10,199,999,999,999.97")));
  ui.click("彙總表");
  EXPECT_THAT(printWhole(), Has("入帳 10,199,999,999,999.97"));
  ui.alt('C');
  ui.closeAll();

  open("g5轉帳設定");
  ui.screenshot("每期固定轉帳資料設定-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "每期固定轉帳資料設定-最寬";
  ui.page("瀏覽");
  ui.screenshot("每期固定轉帳資料設定-瀏覽-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "每期固定轉帳資料設定-瀏覽-最寬";
  ui.alt('P');
  EXPECT_THAT(printWhole(), AllOf(Has("9,999,999,999,999.99"), Has("LTD.尾")));
  ui.closeAll();

  open("g4轉帳摘要設定");
  ui.screenshot("轉帳摘要設定-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "轉帳摘要設定-最寬";
}

// A hundred records at the file's limit push the totals to the edge of thirteen digits, where the
// single records of the other tests do not reach.
TEST_F(Widest, TheLargestDisketteTotalsArePrintedWhole) {
  for (int at = 1; at <= 100; ++at) {
    const QString number = QString::number(at).rightJustified(6, u'0');
    addRemittance(
        qPrintable(number), {{"匯款金額", kLargestSent}, {"手續費", 99'999.99_d}, {"郵電費", 99'999.99_d}});
    addTransfer(qPrintable(number), {{"交易金額", kLargestSent}});
  }
  open("g1匯款");
  ui.click("轉入磁片");
  ui.fill("公司編號", "01");
  ui.alt('A');
  // 100 × 99,999,999,999.99 is 9,999,999,999,999.00, and each fee adds 9,999,999.00, so the grand
  // total needs a fourteenth digit.
  EXPECT_EQ(texts({"匯款金額", "筆數", "總金額"}), "9,999,999,999,999|100|10,000,019,999,997");
  EXPECT_EQ(clipped(*ui.front()), QStringList());
  ui.alt('Y');
  writeDiskette();
  ui.ok();
  ui.alt('P');
  EXPECT_THAT(printWhole(), AllOf(Has("NT$ 9,999,999,999,999"), Has("9,999,999,999,999.00 9,999,999.00")));
  picturePdf(printers.pdf, "媒體匯款遞送單-最大合計");
  ui.alt('C');
  ui.yes();
  ui.closeAll();

  open("g3轉帳");
  ui.click("轉入磁片");
  ui.fill("銀行編號", "01");
  ui.alt('A');
  EXPECT_EQ(ui.text("入帳總金額"), "9,999,999,999,999.00");
  EXPECT_EQ(clipped(*ui.front()), QStringList());
  ui.alt('Y');
  writeDiskette();
  ui.ok();
  ui.alt('P');
  EXPECT_THAT(printWhole(), Has("入帳總金額 9,999,999,999,999.00"));
  picturePdf(printers.pdf, "媒體轉帳遞送單-最大合計");
}

// Both kinds of return line, the log entry and the transfer carry the transaction number 9999.
TEST_F(Widest, ReturnLinesAndTheLogShowTheirWidestFieldsWhole) {
  add("cnl",
      {{"行庫編號", "01"},
       {"交易日期", Date::roc(115, 12, 31)},
       {"交易時間", "235959"},
       {"交易代號", "9999"},
       {"交易序號", "999999"},
       {"摘要", wide(20)},
       {"票據號碼", "9999999"},
       {"交易狀態", "9"},
       {"存入", kLargest},
       {"支出", kLargest},
       {"餘額", -999'999'999'999.99_d},
       {"交易號碼", "9999"}});
  add("trcnl",
      {{"票據收受日期", Date::roc(115, 12, 31)},
       {"票據收妥到期日", Date::roc(115, 12, 31)},
       {"票據到期日", Date::roc(115, 12, 31)},
       {"票據號碼", "WW9999999"},
       {"存款帳號", "00150008887"},
       {"票據金額", kLargest},
       {"備註", wide(20)},
       {"銷帳記號", "3"},
       {"交易號碼", "9999"}});
  add("logfile",
      {{"交易號碼", "9999"}, {"交易時間", now}, {"交易名稱", "代收票據銷帳"}, {"交易代碼", "MEDIA8"}});
  addTransfer("000001", {{"轉帳戶名", narrow()}, {"交易金額", kLargest}, {"交易號碼", "9999"}});

  open("g6銷帳");
  ui.screenshot("銀行銷帳記錄-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "銀行銷帳記錄-最寬";
  EXPECT_EQ(
      ui.rows({"存入", "餘額", "摘要"}), QStringList{"9,999,999,999,999.99|-999,999,999,999.99|" + wide(20)});
  // The second page has its own grid, which could not be measured while it was hidden.
  ui.page("代收票據");
  ui.screenshot("銀行銷帳記錄-代收票據-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "銀行銷帳記錄-代收票據-最寬";
  ui.closeAll();

  open("g7媒體查詢");
  ui.screenshot("媒體查詢-最寬");
  EXPECT_EQ(clipped(*ui.front()), QStringList()) << "媒體查詢-最寬";
  ui.clickCell(0, "");
  ui.screenshot("媒體查詢-瀏覽-最寬");
}

}  // namespace
}  // namespace qorin::test
