// One business month through the real screens, from an empty folder to a backup.

#include "support/driver.h"

namespace qorin::test {
namespace {

QString blanks(int count) { return {count, u' '}; }
// An ideographic space takes two bytes in CP950 where an ordinary blank takes one, so the two are
// not interchangeable in the fixed-width records below.
QString wideBlanks(int count) { return {count, u'　'}; }

// The steps share one office folder and build on one another's rows: vouchers need the partners
// and the product, bills need the vouchers, and the bank's answer names cheques entered earlier.
// Codes typed in lower case, such as e1 or ca0000077, are expected in upper case afterwards.
class Month : public ScreenTest {
 protected:
  using Entries = std::vector<std::pair<QString, QString>>;

  void fillIn(const Entries& entries) {
    for (const auto& [caption, text] : entries) ui.fill(caption, text);
  }
  void saveAndLeave() {
    ui.alt('S');
    EXPECT_THAT(ui.notices(), ElementsAre(Has("存檔成功")));
    ui.alt('X');
  }
  void enter(const QString& screen, const Entries& entries) {
    open(screen);
    fillIn(entries);
    saveAndLeave();
  }
  /// From the media screen on view, with everything ticked. Answers the submission list.
  QString sendEverything(char writeKey) {
    ui.alt('A');
    ui.alt(writeKey);
    EXPECT_THAT(writeDiskette(), Has("存入媒體完成"));
    if (ui.hasMessage()) ui.ok();
    ui.alt('P');
    QString list = print();
    ui.alt('C');
    ui.yes();
    return list;
  }
  void expectFile(const QString& name, const QString& record) {
    // The whole file must equal one record plus its line end in CP950 bytes, so an extra record or
    // a blank too many fails as well.
    EXPECT_EQ(station.drives().read("A:\\" + name), cp950(record + "\r\n")) << name.toStdString();
  }

  void setUpTheOffice() {
    // The bank directory comes first: rmt0.dat later carries the branch name for 8810017, which no
    // screen here is given.
    open("loadbank");
    ui.yes();
    ui.alt('S');
    enter("a1公司銀行帳號",
          {{"銀行編號", "01"}, {"行庫代號", "8880010"}, {"存款帳號", "00110000028"}, {"戶名", "晴天公司"}});
    // Needs bank account 01 from the step before. The tax office A05 and the code 1234 return in
    // fileTheTax as the file name A051234.TXT.
    enter("a4公司資料",
          {{"公司編號", "01"},
           {"簡稱", "晴天公司"},
           {"統一編號", "04595257"},
           {"存款銀行編號", "01"},
           {"所得稅稽徵機關", "A05"},
           {"所得稅媒體代號", "1234"}});
    open("a2客戶資料");
    ui.type("c1\n大昌行\n");
    saveAndLeave();
    enter("a3廠商資料",
          {{"廠商代號", "S1"},
           {"廠商簡稱", "青山鋼鐵"},
           {"統一編號", "10458575"},
           {"付款行庫", "8810017"},
           {"付款帳號", "123456789"}});
    enter("a5貨品資料", {{"貨品編號", "P1"}, {"品名規格", "不鏽鋼螺絲"}, {"進價", "600"}, {"單價", "1000"}});
    open("h1人事資料");
    ui.type("e1\n王小明\na123456789\n");
    fillIn({{"到職日期", "1100301"}, {"連絡地址", "台北市和平路5號"}, {"公司編號", "01"}});
    saveAndLeave();
    open("h2薪資基本資料");
    // 90,000 + 5,000 + 3,000 makes 98,000 of declared pay; the net pay of 95,780 in paySalaries is
    // that less 2,220 of tax.
    ui.type("\n90000\n5000\n3000\n");
    ui.click("自動計算申報薪資");
    ui.click("固定稅款");
    ui.type("\n\n8880010\n00110000010\n");
    saveAndLeave();
    open("c1支票本設定");
    ui.alt('A');
    fillIn({{"起始票號", "KX0000001"}, {"終止票號", "KX0000050"}, {"付款銀行編號", "01"}});
    saveAndLeave();
  }

  void enterVoucher(const QString& screen, const QString& partnerCaption, const QString& partner) {
    open(screen);
    ui.type("V1\n");
    ui.choose("承辦公司", "01");
    ui.choose(partnerCaption, partner);
    ui.clickCell(0, "貨品-F1");
    // No price is typed. Ten pieces take the product's own, 1,000 on the sale and 600 on the
    // purchase, which gives 10,000 and 6,000 before tax.
    ui.type("p1\n10\n");
    saveAndLeave();
  }

  void generateBillAndAddLine(const QString& screen, const QString& page) {
    open(screen);
    ui.alt('A');
    ui.alt('Y');
    ui.page(page);
    ui.key(Qt::Key_F3);
  }

  void sellAndCollect() {
    enterVoucher("d1銷貨單", "客戶編號", "C1");
    generateBillAndAddLine("d2應收帳單", "收款明細");
    ui.type("\n500\n");
    ui.clickCell(0, "");
    ui.type("ca0000077\n1151230\n\n01\n8000\n8820015\n555666\n");
    ui.click("確定");
    ui.alt('X');
    open("b1收票作業");
    ui.alt('P');
    EXPECT_THAT(sendEverything('T'), Has("8,000.00"));
    ui.alt('X');
    expectFile("trf8.dat", "00110000028晴天公司" + blanks(32) + "0CA000007701151230555666" + blanks(8) +
                               "大昌行" + blanks(24) + "0000000008000008820015 001000001" + blanks(14) + "0");
  }

  void buyAndPay() {
    enterVoucher("f1進貨單", "廠商編號", "S1");
    generateBillAndAddLine("f2應付帳單", "付款明細");
    // The bill of 6,300 is settled in two ways, 2,300 by transfer and 4,000 by cheque, so that
    // both c2 and g1 have work.
    ui.type("2300\n");
    ui.clickCell(0, "");
    ui.type("\n\n1151228\n4000\n");
    ui.click("確定");
    ui.page("資料維護");
    ui.click("應付帳款匯款");
    ui.alt('A');
    ui.alt('P');
    ui.alt('X');

    printers.names.clear();  // The check then goes to a PDF.
    open("c2付票作業");
    ui.alt('P');
    ui.alt('A');
    ui.waitUntil([this] { return db().from("chko").where(field("已印出").isSet()).exists(); });
    EXPECT_THAT(pdfText(onDrive("c:\\chkprint.pdf")), AllOf(Has("青山鋼鐵"), Has("肆仟元整")));
    ui.closeAll();
    printers.names = {"測試印表機"};

    open("g1匯款");
    ui.click("轉入磁片");
    ui.fill("公司編號", "01");
    EXPECT_THAT(sendEverything('Y'), Has("2,300"));
    ui.alt('X');
    expectFile(
        "rmt0.dat",
        "618810017青嶼銀行營業部" + wideBlanks(6) + blanks(14) +
            "0000000002300000003000000000000000123456789" + "青山鋼鐵" + wideBlanks(52) + blanks(8) +
            "晴天公司" + wideBlanks(32) + blanks(8) + "１１５年１２月應付帳款，帳單編號：１５１２０００１" +
            wideBlanks(3) + blanks(20));
    expectFile("rmtedi.dat", "88100170000000230000123456789     青山鋼鐵" + wideBlanks(26) +
                                 "10458575  晴天公司115年12月應付帳款,帳單編號:15120001" + blanks(17));
  }

  void paySalaries() {
    open("h4薪資發放");
    ui.alt('A');
    ui.alt('Y');
    EXPECT_EQ(ui.text("實付薪資"), "95,780");
    ui.alt('W');
    ui.alt('P');
    ui.fill("銀行編號", "01");
    EXPECT_THAT(sendEverything('Y'), Has("95,780"));
    ui.closeAll();
    // Both files carry 95,780.00 in cents as 9578000. MEDIA8.DAT adds the name and writes the date
    // as 01151226; MEDIA.DAT has no name and the shorter 151226.
    expectFile("MEDIA8.DAT", "1797" + blanks(10) + "00110000010A1234567892王小明" + blanks(54) +
                                 "00000000957800000131  01151226薪資" + wideBlanks(4) + blanks(5));
    expectFile(
        "MEDIA.DAT",
        "1797" + blanks(10) + "00110000010A123456789200000000957800000131  151226薪資" + wideBlanks(2) + " ");
  }

  // The statement line takes out 4,000.00, written in cents, against cheque 0000001, the digits of
  // KX0000001. The second file names CA0000077 and its 8,000.00. Both must agree with what
  // buyAndPay and sellAndCollect stored, or the two cheques are not marked as cashed.
  void readTheBanksAnswer() {
    // clang-format off
    station.drives().write("A:\\usrdk.", "00110000028" "1151228" "090000" "000001" "1401" "0" "DB" "000000000400000" "000000010000000" "+" "0000001\r\n");
    station.drives().write("A:\\trf9.dat", "01151226" "01151231" "01151230" "CA0000077" "00110000028" "000000000800000" "000001              " "1\r\n");
    // clang-format on
    open("g6銷帳");
    ui.alt('R');
    EXPECT_EQ(ui.rows({"支出", "餘額"}), QStringList{"4,000.00|100,000.00"});
    ui.alt('C');
  }

  void fileTheTax() {
    open("h8所得扣繳憑單");
    ui.alt('N');
    ui.choose("公司別", "01");
    ui.alt('Y');
    ui.alt('M');
    writeDiskette();
    ui.closeAll();
    // The record repeats pay, tax and net as 98000, 2220 and 95780. The 5 typed in the address
    // comes out full-width.
    expectFile("A051234.TXT", "150000000E1    A123456789 王小明　　台北市和平路５號" + wideBlanks(52) +
                                  "A0512345004595257  0000000000009800000000022200000095780151226");
  }
};

TEST_F(Month, FromAnEmptyFolderToTheBankAndBack) {
  setUpTheOffice();
  sellAndCollect();
  buyAndPay();
  paySalaries();
  readTheBanksAnswer();
  fileTheTax();
  open("s7系統資料備份");
  ui.click("確定");

  // Reading the copy instead of the live database checks the month's books and the backup
  // together.
  Database backup(onDrive("C:\\ZVBACKUP\\qorin.dbc"));
  // Sales: 10,000 plus 5% tax is 10,500, less 500 cash and an 8,000 cheque leaves 2,000. The
  // numbers 0001 to 0003 follow the order in which cheques, remittances and salaries were sent, so
  // reordering the steps changes them.
  const std::tuple<Name, Names, QStringList> books[] = {
      {"billsal", {"本期合計", "實收現金", "實收票據", "本期結欠"}, {"10,500.00|500.00|8,000.00|2,000.00"}},
      {"billpay", {"本期合計", "付票總額", "轉帳匯款", "本期結欠"}, {"6,300.00|4,000.00|2,300.00|0.00"}},
      {"chki", {"交易號碼", "已兌現", "兌現日期"}, {"0001|✓|115/12/31"}},
      {"chko", {"票據號碼", "已印出", "已兌現"}, {"KX0000001|✓|✓"}},
      {"rmts", {"交易號碼", "總金額"}, {"0002|2,330.00"}},
      {"medias", {"交易號碼", "扣款帳號"}, {"0003|00110000028"}},
      {"logfile", {"交易代碼"}, {"TRF8", "RMT0", "MEDIA8", "USRDK", "TRF9"}},
  };
  for (const auto& [table, fields, rows] : books)
    EXPECT_EQ(printedRows(backup.from(table).all(), fields), rows) << table.utf8();
}

}  // namespace
}  // namespace qorin::test
