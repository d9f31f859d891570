/*
 * Takes transfers from medias through the dialog that writes them to diskette, and checks the
 * bytes of the three files, the stamps on the rows, the log and the printed list. A test adds
 * transfers, opens the dialog, picks rows and confirms; faults then come up as a list, otherwise
 * writeDiskette() completes the job. Credits and debits must go separately, and sending stamps the
 * rows with a transaction number.
 */
#include "bankoffice.h"
#include "bankops/screens/g3媒體轉帳作業.h"

namespace qorin::test {
namespace {

class TransferMedia : public BankOffice {
 protected:
  void openMedia(const QString& memo = {}) {
    ui.run([=, this] { bankops::g3媒體轉帳作業(window.context(), memo).exec(); });
  }
  // The order counts: Alt+A picks the rows listed at that moment, and Alt+Y then acts on the
  // picks.
  void writeAll() {
    ui.fill("銀行編號", "01");
    ui.alt('A');
    ui.alt('Y');
  }
};

TEST_F(TransferMedia, CreditsGoIntoThreeFilesAndOntoTheSubmissionList) {
  // In Big5 the second byte of each character of 許功蓋 is 0x5C, the backslash, so the name shows up
  // any code that handles the text byte by byte as ASCII.
  addTransfer(
      "000001",
      {{"轉帳戶名", "許功蓋"},
       {"轉帳帳號", "00130007770"},
       {"統一編號", "A123456789"},
       {"交易金額", 1234.5_d},
       {"摘要", "薪資"}});
  addTransfer("000002", {{"統一編號", "04595257"}, {"摘要", "ABCDEFGH"}});
  addTransfer("000003", {{"已存入磁片", true}});
  openMedia();
  ui.fill("預定轉帳日", "1160105");
  writeAll();
  EXPECT_EQ(writeDiskette(), "存入媒體完成->A:\\MEDIA8.DAT, A:\\mededi.dat, A:\\MEDIA.DAT");
  EXPECT_EQ(ui.ok(), "請按<印表>,將報表印出,並附上磁片送交銀行處理.");
  ui.screenshot("媒體轉帳作業");

  // clang-format off
  EXPECT_EQ(onDiskette("MEDIA8.DAT"), cp950(
      "3797          00130007770A1234567892許功蓋" + blanks(54) + "00000000012345000231  01160105薪資　　　　     \r\n"
      "1797          0011012345604595257  1大昌行" + blanks(54) + "00000000010000000231  01160105ＡＢＣＤＥＦＧＨ \r\n"));
  // The same transfers in a shorter layout: the date loses its leading 01 and the memo is cut from
  // eight wide characters to four. The digit after the identity number depends on its form:
  // A123456789 gets 2, the eight digits 04595257 get 1. Other forms get 0, as the debits in the
  // next test show.
  EXPECT_EQ(onDiskette("MEDIA.DAT"), cp950(
      "3797          00130007770A123456789200000000012345000231  160105薪資　　 \r\n"
      "1797          0011012345604595257  100000000010000000231  160105ＡＢＣＤ \r\n"));
  // The amount has 13 digits here, two of them decimals: 1,234.50 is 0000000123450.
  EXPECT_EQ(onDiskette("mededi.dat"), cp950(
      "8880021000000012345000130007770   許功蓋" + blanks(54) + "A123456789薪資　　　　" + blanks(48) + "\r\n"
      "8880021000000010000000110123456   大昌行" + blanks(54) + "04595257  ＡＢＣＤＥＦＧＨ" + blanks(44) + "\r\n"));
  // clang-format on
  const QString stamps = "✓|0001|115/12/26|116/01/05|00150008887|8880021";
  // The third transfer was sent before and gets no new stamps.
  EXPECT_EQ(stored("medias", {"已存入磁片", "交易號碼", "轉帳日期", "預定扣帳日", "扣款帳號", "行庫代號"}),
            (QStringList{stamps, stamps, "✓|||||"}));
  EXPECT_EQ(stored("logfile", {"交易名稱", "交易代碼"}), QStringList{"轉帳作業|MEDIA8"});

  for (const char* locked : {"轉帳日期", "摘要", "銀行編號", "全不選"})
    EXPECT_FALSE(ui.isEnabled(locked)) << locked;
  // The box starts out checked, so the first click leaves the date off the list and the second
  // brings it back.
  ui.click("列印約定轉帳日");
  ui.alt('P');
  EXPECT_THAT(print(), Not(Has("116/01/05")));
  ui.click("列印約定轉帳日");
  ui.alt('P');
  EXPECT_THAT(
      print(),
      AllOf(Has("約定轉帳日 116/01/05"), Has("岱沐商銀台中分行"), Has("入帳筆數 2 入帳總金額 2,234.50"),
            Has("薪資 ,ABCDEFGH"), Has("00130007770 許功蓋 A123456789 薪資 1,234.50")));
  ui.alt('C');
  EXPECT_EQ(ui.yes(), "請確認報表已印出?");
}

TEST_F(TransferMedia, DebitsGoAloneAndLeaveTheInterchangeFileEmpty) {
  addTransfer("000001");
  addTransfer("000002",
              {{"交易別", "扣款"}, {"摘要", "會費"}, {"轉帳帳號", "00120543217"}, {"統一編號", "123456789"}});
  addTransfer("000003", {{"交易別", "扣款"}, {"摘要", "會費"}, {"轉帳帳號", "00130007770"}, {"交易金額", 5}});
  // Debits do not go into this file, but it must still be emptied, or the old credits would travel
  // to the bank with the new diskette.
  station.drives().write("A:\\mededi.dat", "the credits of yesterday");
  openMedia();
  writeAll();
  EXPECT_EQ(ui.ok(), "入帳與扣款,必須分開處理");
  EXPECT_EQ(texts({"入帳筆數", "入帳總金額", "扣款筆數", "扣款總金額"}), "1|1,000.00|2|1,005.00");
  // A change of kind drops the picks, so confirming right away finds nothing selected.
  ui.click("扣款");
  ui.alt('Y');
  EXPECT_EQ(ui.ok(), "未選取任何資料轉帳,請重新選取");
  writeAll();
  writeDiskette();
  ui.ok();
  // Accounts with fourth digit 2 start their line with 1, those with 3 start it with 3. Debits
  // have 497 and 232 where credits have 797 and 231.
  EXPECT_EQ(onDiskette("MEDIA.DAT"),
            cp950("1497          00120543217123456789 000000000010000000232  151226會費　　 \r\n"
                  "3497          00130007770          000000000000050000232  151226會費　　 \r\n"));
  EXPECT_EQ(onDiskette("mededi.dat"), QByteArray());
  QStringList names = QDir(onDrive("A:")).entryList(QDir::Files);
  names.sort();
  EXPECT_EQ(names, (QStringList{"MEDIA.DAT", "MEDIA8.DAT", "mededi.dat"}));
  EXPECT_EQ(stored("medias", {"交易號碼"}), (QStringList{"", "0001", "0001"}));
}

TEST_F(TransferMedia, EveryFaultIsListedAndNothingIsWritten) {
  addTransfer("000001", {{"轉帳帳號", "00140001235"}});
  addTransfer("000002", {{"轉帳帳號", ""}, {"交易金額", 0}, {"摘要", ""}});
  addTransfer("000003", {{"轉帳帳號", "00110123457"}});
  addTransfer("000004", {{"轉帳帳號", "0011000001"}});  // Ten digits, which the check digit alone lets pass.
  addTransfer("000005", {{"交易別", ""}});
  addTransfer("000006", {{"交易金額", -1}});
  // In hundredths this takes 14 digits, one more than mededi.dat has room for; 99,999,999,999.99
  // is the most that fits.
  addTransfer("000007", {{"交易金額", 100'000'000'000}});
  openMedia();
  writeAll();
  const QString fourth = R"(. 轉帳帳號第四碼不為 "1", "2", "3", "5","6")";
  EXPECT_EQ(
      ui.errors(),
      (QStringList{
          "000001" + fourth, "000002" + fourth, "000002. 帳號不可空白", "000002. 交易金額不可空白",
          "000002. 存摺摘要不可空白", "000003. 轉帳帳號錯誤", "000004. 轉帳帳號錯誤",
          "000005. 交易別須為入帳或扣款", "000006. 交易金額不可為負數", "000007. 付款金額超過媒體檔的位數"}));
  EXPECT_EQ(QDir(onDrive("A:")).entryList(QDir::Files), QStringList());
  EXPECT_FALSE(db().from("logfile").exists());
}

TEST_F(TransferMedia, NeedsItsDatesAndACompanyAccount) {
  addTransfer("000001");
  openMedia();
  ui.alt('A');
  ui.fill("預定轉帳日", "");
  ui.alt('Y');
  EXPECT_EQ(ui.ok(), "日期不可空白");
  ui.fill("預定轉帳日", "1151226");
  ui.click("銀行編號");
  ui.alt('Y');
  EXPECT_EQ(messages(), (QStringList{"公司往來銀行帳號不可空白", "公司銀行編號不可空白"}));
  ui.fill("銀行編號", "zz");
  EXPECT_THAT(ui.ok(), Has("無此公司往來銀行帳號"));
  // The unknown code was not kept, so the bank number counts as blank, now reported per transfer.
  ui.alt('Y');
  EXPECT_EQ(ui.errors(), QStringList{"000001. 公司銀行編號不可空白"});
}

TEST_F(TransferMedia, AMemoNarrowsTheListAndSalariesNeedThePayrollRight) {
  addTransfer("000001", {{"摘要", "薪資"}});
  addTransfer("000002", {{"摘要", "無代碼"}});
  openMedia("薪資");
  EXPECT_EQ(ui.rows({"轉帳編號"}), QStringList{"000001"});
  EXPECT_TRUE(ui.isChecked("入帳"));
  ui.alt('A');
  // A memo without a code switches the kind to 扣款, yet the credit that carries it is listed. The
  // new list starts without picks.
  ui.fill("摘要", "無代碼");
  EXPECT_EQ(ui.rows({"挑選", "轉帳編號"}), QStringList{"|000002"});
  EXPECT_EQ(ui.text("入帳筆數"), "0");
  EXPECT_TRUE(ui.isChecked("扣款"));
  ui.alt('C');

  setRight(18, Access::None);
  openMedia("薪資");
  EXPECT_EQ(ui.rows(), QStringList());
  ui.click("扣款");
  ui.click("入帳");
  EXPECT_EQ(ui.rows({"轉帳編號"}), QStringList{"000002"});
}

TEST_F(TransferMedia, TheLongestNameAndTheLargestCreditAreListedWhole) {
  // Thirty characters make 60 bytes in Big5, the full width of the name field.
  addTransfer("000001", {{"轉帳戶名", QString("晴川國際實業").repeated(5)}, {"交易金額", 99999999999.99_d}});
  openMedia();
  writeAll();
  writeDiskette();
  ui.ok();
  ui.screenshot("媒體轉帳作業-最大金額");
  ui.alt('P');
  const QString list = print();
  EXPECT_EQ(list.count(u'川'), 5);
  EXPECT_EQ(list.count("99,999,999,999.99"), 3);
}

TEST_F(TransferMedia, TotalsShowTheirTwelveDigitsWholeInLettersWhoseSeparatorsAreAsWideAsDigits) {
  addTransfer("000001", {{"交易金額", 99999999999.99_d}});
  addTransfer("000002", {{"交易金額", 499.01_d}});
  const QFont usual = QApplication::font();
  // The font belongs to the whole application, so it is put back however the test ends.
  const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
  for (const char* family : {"Noto Sans CJK TC", "Noto Sans Mono CJK TC"}) {
    QFont letters = usual;
    letters.setFamilies({family});
    // Set before the dialog opens, so that its boxes are laid out for these letters.
    QApplication::setFont(letters);
    openMedia();
    ui.fill("銀行編號", "01");
    ui.alt('A');
    EXPECT_EQ(ui.text("入帳總金額"), "100,000,000,499.00");
    EXPECT_EQ(ui.clippedBoxes(), QStringList()) << family;
    ui.screenshot(QString("媒體轉帳作業-") + family);
    ui.alt('C');
  }
}

}  // namespace
}  // namespace qorin::test
