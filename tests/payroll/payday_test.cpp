/*
 * Walks one employee through the screens in the order an office uses them: entry, salary data,
 * monthly run, bank transfer and tax certificate. Later steps live on what earlier ones stored, so
 * a figure typed at the start resurfaces in the bank file and the certificate. A second test
 * covers which transfers a user without right 15 can send.
 */
#include "payroll/staff.h"

namespace qorin::test {
namespace {

using Payday = PayrollTest;

TEST_F(Payday, AnEmployeeIsEnteredPaidThroughTheBankAndCertified) {
  add("bank", {{"編號", "01"}, {"行庫代號", "8880010"}, {"存款帳號", "00110000029"}});
  open("h1人事資料");
  ui.type("e001\n王小明\na123456789\n");
  ui.fill("到職日期", "1100301");
  ui.fill("現任部門", "03");
  ui.fill("連絡地址", "台北市和平路5號");
  ui.fill("郵遞區號", "10655");
  ui.fill("公司編號", "01");
  ui.screenshot("人事資料");
  ui.alt('S');
  ui.alt('X');

  open("h2薪資基本資料");
  ui.type("\n90000\n5000\n3000\n");
  ui.click("自動計算申報薪資");
  ui.click("固定稅款");
  ui.type("\n\n8880010\n00110000010\n");
  ui.screenshot("薪資基本資料");
  // 90,000 + 5,000; the 3,000 typed after them does not count towards the declared pay.
  EXPECT_EQ(ui.text("申報薪資") + u' ' + ui.text("固定稅款"), "95,000 2,220");
  ui.page("薪資勞健保資料");
  ui.fill("勞保費", "1145");
  ui.fill("健保費", "1428");
  ui.alt('S');
  ui.alt('X');

  open("h4薪資發放");
  ui.alt('A');
  ui.screenshot("月薪產生");
  ui.alt('Y');
  ui.fill("獎金", "10000");
  ui.type("2345\n1000\n1500\n");
  ui.screenshot("薪資發放");
  ui.alt('P');
  ui.click("員工薪資單");
  // Tax is the fixed 2,220 plus 5 % of 10,000 + 2,345 + 1,000 - 1,500 = 11,845, cut to 592.
  // Deductions add 1,145, 1,428 and the 1,500 to that 2,812.
  EXPECT_THAT(print(), AllOf(Has("本薪 90,000 請假扣款 1,500"), Has("所得稅 2,812"),
                             Has("應領總額 111,345 扣款總額 6,885"), Has("104,460")));
  ui.alt('C');

  ui.alt('W');
  ui.screenshot("薪資轉帳");
  ui.alt('P');
  ui.fill("銀行編號", "01");
  ui.alt('A');
  ui.alt('Y');
  writeDiskette();
  ui.ok();
  const QByteArray media = station.drives().read("A:\\MEDIA8.DAT");
  EXPECT_EQ(media.size(), 145);
  // Account and identity number are adjacent; the amount is in hundredths, zero-padded to 15
  // digits, so 104,460.00 ends in 10446000.
  EXPECT_EQ(media.mid(14, 21) + media.mid(96, 15), "00110000010A123456789000000010446000");
  ui.alt('P');
  print();
  ui.alt('C');
  ui.yes();
  EXPECT_EQ(ui.text("轉帳編號"), "000001");

  open("h8所得扣繳憑單");
  ui.alt('N');
  ui.choose("公司別", "01");
  ui.alt('Y');
  ui.screenshot("扣繳憑單");
  ui.alt('M');
  EXPECT_EQ(writeDiskette(), "存入媒體完成->A:\\A051234.TXT");
  // The certificate's 109,845 is the gross 111,345 less the 1,500 of leave. Name and address are
  // filled with full-width blanks, and the address's 5 becomes full-width too.
  EXPECT_EQ(station.drives().read("A:\\A051234.TXT"),
            cp950("150000000E001  A123456789 王小明　　台北市和平路５號" + QString("　").repeated(52) +
                  "A0512345004595257  0000000000010984500000028120000107033151226\r\n"));
  ui.alt('P');
  ui.fill("所得給付年度", "115");
  ui.screenshot("扣繳憑單列印");
  ui.alt('P');
  EXPECT_THAT(
      print(), AllOf(Has("109,845 2,812 107,033"), Has("自 115 年 12 月至 115 年 12 月"), Has("林大同")));
}

TEST_F(Payday, ThePayrollRightAloneSendsSalariesAndNothingElse) {
  add("bank", {{"編號", "01"}, {"行庫代號", "8880010"}, {"存款帳號", "00110000029"}});
  add("medias", {{"轉帳編號", "000001"}, {"摘要", "應付帳款"}, {"交易別", "入帳"}, {"交易金額", 500}});
  hire("E001", "王小明");
  generate({december});
  // Read-only blocks sending even the salaries, whereas no right at all, tried below, leaves them
  // open.
  setRight(15, Access::ReadOnly);
  open("h4薪資發放");
  ui.alt('W');
  ui.alt('P');
  EXPECT_FALSE(ui.isEnabled("存入磁片"));
  ui.alt('C');

  setRight(15, Access::None);
  ui.alt('W');
  ui.alt('P');
  // 000001 is also an 入帳 entry, so switching the direction away and back must not let it into the
  // list.
  ui.click("扣款");
  ui.click("入帳");
  EXPECT_EQ(ui.rows({"轉帳編號"}), QStringList{"000002"});
  ui.fill("銀行編號", "01");
  ui.alt('A');
  ui.alt('Y');
  writeDiskette();
  ui.ok();
  EXPECT_EQ(stored("medias", {"轉帳編號", "交易號碼"}), (QStringList{"000001|", "000002|0001"}));
}

}  // namespace
}  // namespace qorin::test
