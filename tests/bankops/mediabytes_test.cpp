/*
 * Compares the media files with hand-written records byte by byte, in both directions. For output,
 * rows are built in memory, turned into a batch and serialized by filesOf, then matched against
 * the expected text in code page 950. For input, raw bytes are put on the diskette, imported, and
 * the stored rows and reported errors are checked. Field widths count bytes, so a full-width
 * character uses up two.
 */
#include "bankoffice.h"
#include "bankops/rules/remittancemedia.h"
#include "bankops/rules/returnfiles.h"
#include "bankops/rules/transfermedia.h"

// The records below are written out by hand from the layouts, field by field, not taken from a run.
namespace qorin::test {
namespace {

using namespace bankops;

class MediaBytes : public OfficeTest {
 protected:
  // The statement lines below begin with this account number, and the transfer test passes this
  // row to the batch as its account.
  MediaBytes() { add("bank", {{"編號", "01"}, {"行庫代號", "8880021"}, {"存款帳號", "00150008887"}}); }

  /// The bytes of each file of the batch, in the order the writer takes them.
  static QList<QByteArray> filesOf(const MediaBatch& batch) {
    QList<QByteArray> files;
    for (const MediaFile& file : batch.files) files << fixedwidth::write(file.records);
    return files;
  }
};

// clang-format off
TEST_F(MediaBytes, RemittanceRecordsTakeFullWidthZerosAndCutsAsTheLayoutSays) {
  // A case overrides an otherwise nearly empty row and gives the line expected in each of the two
  // files, without its line end.
  struct Case {
    Assignments remittance;
    QString rmt0, rmtedi;
  };
  // Amounts are written in hundredths without a point: 5 becomes 000000000000500 in rmt0 and
  // 0000000000500 in rmtedi. The account 123 is filled with zeros on the left in the first and
  // with blanks on the right in the second. Names are widened in both, but the applicant and
  // remark of rmtedi are narrowed.
  const Case cases[] = {
      // The six forms that Big5 lacks, both ways; an account short of its zeros; the home bank.
      {{{"付款行庫", "8880010"}, {"收款人帳號", "123"}, {"收款人戶名", "Q\"'[]^`"}, {"統一編號", "A123456789"},
        {"匯款金額", 5}, {"手續費", 30}, {"郵電費", 20}, {"申請人", "A&B"}, {"備註", "〔ｘ〕’”"}},
       "01" "8880010" "岱沐商銀營業部" + wideBlanks(6) + blanks(14) + "000000000000500" "0003000" "0002000"
       "00000000000123" "Ｑ”’〔〕︿‵" + wideBlanks(53) + "Ａ＆Ｂ" + wideBlanks(37)
       + "〔ｘ〕’”" + wideBlanks(28) + blanks(10),
       "8880010" "0000000000500" "123" + blanks(11) + "Ｑ”’〔〕︿‵" + wideBlanks(23) + "A123456789"
       "A&B[x]'\"" + blanks(52)},
      // Another bank; the largest amount the interchange record takes; the widest name, cut there at
      // 60 bytes; the pair of applicant and remark cut before a character that would not fit whole.
      {{{"付款行庫", "8810017"}, {"收款人帳號", "12345678901234"}, {"收款人戶名", QString("ABCDEFGHIJ").repeated(6)},
        {"匯款金額", 99999999999.99_d}, {"手續費", 99999.99_d}, {"郵電費", 0},
        {"申請人", "X晴天股份有限公司台北市中山區南京東路一"}, {"備註", "十二月份貨款請於月底前入帳謝謝合作配合"}},
       "61" "8810017" "青嶼銀行營業部" + wideBlanks(6) + blanks(14) + "009999999999999" "9999999" "0000000"
       "12345678901234" + QString("ＡＢＣＤＥＦＧＨＩＪ").repeated(6)
       + "Ｘ晴天股份有限公司台北市中山區南京東路一　" + blanks(38) + "十二月份貨款請於月底前入帳謝謝合作配合" + blanks(38),
       "8810017" "9999999999999" "12345678901234" + QString("ＡＢＣＤＥＦＧＨＩＪ").repeated(3) + blanks(10)
       + "X晴天股份有限公司台北市中山區南京東路一十二月份貨款請於月底" + blanks(1)},
  };
  for (const Case& c : cases) {
    RowSet remittances(db().table("rmts"));
    remittances.append({{"匯款編號", "000001"}}).set(c.remittance);
    logerror errors;
    const QList<QByteArray> files = filesOf(remittanceBatch(db(), remittances, Date::roc(115, 12, 28), errors));
    // The expected record serves as the label, since the cases have no names.
    EXPECT_EQ(errors.messages(), QStringList()) << c.rmt0.toStdString();
    EXPECT_EQ(files[0], cp950(c.rmt0 + "\r\n"));
    EXPECT_EQ(files[1], cp950(c.rmtedi + "\r\n"));
  }
}

TEST_F(MediaBytes, TransferRecordsCarryTheAgreedDateInFourOrTwoDigitsOfTheYear) {
  const Row account = db().find("bank", {"01"}).value();
  struct Case {
    Date agreed;
    QString media8, media, mededi;
  };
  // Six letters and 54 blanks make the 60 bytes of the name field.
  const QString name = "ABC Co" + blanks(54);
  // The seven characters of the memo are widened and followed by one full-width blank, 16 bytes in
  // all. The record with the short date has room for the first four characters only.
  const QString memo = "︿〔ｘ〕‵”’　";
  // The two dates lie on either side of the year 100. With four digits the years are 0099 and
  // 0100; with two they are 99 and 00, so the hundred is lost there.
  const Case cases[] = {
      {Date::roc(99, 12, 31),
       "3797" + blanks(10) + "00130007770" "A123456789" "2" + name + "009999999999999" "002" "31" "  " "00991231" + memo + " ",
       "3797" + blanks(10) + "00130007770" "A123456789" "2" "009999999999999" "002" "31" "  " "991231" "︿〔ｘ〕" " ",
       "8880021" "9999999999999" "00130007770   " + name + "A123456789" + memo + blanks(44)},
      {Date::roc(100, 1, 1),
       "3797" + blanks(10) + "00130007770" "A123456789" "2" + name + "009999999999999" "002" "31" "  " "01000101" + memo + " ",
       "3797" + blanks(10) + "00130007770" "A123456789" "2" "009999999999999" "002" "31" "  " "000101" "︿〔ｘ〕" " ",
       "8880021" "9999999999999" "00130007770   " + name + "A123456789" + memo + blanks(44)},
  };
  for (const Case& c : cases) {
    RowSet transfers(db().table("medias"));
    transfers.append({{"轉帳編號", "000001"}, {"轉帳戶名", "ABC Co"}, {"轉帳帳號", "00130007770"},
                      {"統一編號", "A123456789"}, {"交易金額", 99999999999.99_d}, {"摘要", "^[x]`\"'"},
                      {"交易別", "入帳"}});
    logerror errors;
    const QList<QByteArray> files = filesOf(transferBatch(transfers, {Date::roc(115, 12, 26), c.agreed, account}, errors));
    EXPECT_EQ(errors.messages(), QStringList());
    EXPECT_EQ(files[0], cp950(c.media8 + "\r\n"));
    // The batch puts its files in another order than the fields of Case: mededi is second and
    // media third.
    EXPECT_EQ(files[1], cp950(c.mededi + "\r\n"));
    EXPECT_EQ(files[2], cp950(c.media + "\r\n"));
  }
}

TEST_F(MediaBytes, ReturnFilesWithBareLineFeedsAnEndOfFileByteHalfACharacterAndTheWidestBalances) {
  // The second record has a negative balance of fifteen digits and is refused, while the third has
  // one digit fewer and is kept. Neither balance follows from the one before it, so the import
  // must not insist on a running balance. The lone lead byte is appended after cp950 because no
  // character of a QString stands for it.
  station.drives().write("A:\\usrdk.", cp950(
      "00150008887" "0991231" "235959" "000001" "1797" "0" "CR" "999999999999999" "999999999999999" "+" "0000000" "年底\n"
      "00150008887" "1000101" "000000" "000002" "1401" "0" "DB" "000000000000001" "999999999999999" "-" "0000000" "年初\n"
      "00150008887" "1000101" "000001" "000003" "1401" "0" "DB" "000000000000001" "099999999999999" "-" "0000000" "A交換票據交換票據交")
      + "\xA4\n\x1A");  // A sender that cut its text at a byte count left half a character.
  station.drives().write("A:\\trf9.dat", cp950(
      "00991231" "01000101" "01000102" "CA0000001" "00150008887" "000000000150000" "000001" + blanks(14) + "1\r\n"
      "\x1A"));
  // The cheque has to exist before the import, which finds it and marks it as cashed.
  add("chki", {{"序號", "000001"}, {"票據號碼", "CA0000001"}, {"票據金額", 1500}});
  logerror errors;
  importStatement(station, 'A', errors);
  importCollectionResults(station, 'A', errors);
  // Both imports report into the same list, so this single message also shows that the collection
  // results raised none. The statement import went on after the refused record, as 000003 below
  // proves.
  EXPECT_EQ(errors.messages(), QStringList{"USRDK 轉入錯誤, 餘額不正確(交易序號:000002)"});
  EXPECT_EQ(stored("cnl", {"交易序號", "交易日期", "存入", "支出", "餘額", "摘要"}),
            (QStringList{"000001|99/12/31|9,999,999,999,999.99|0.00|9,999,999,999,999.99|年底",
                         "000003|100/01/01|0.00|0.01|-999,999,999,999.99|A交換票據交換票據交"}));
  EXPECT_EQ(stored("trcnl", {"票據收受日期", "票據收妥到期日", "票據到期日", "票據金額", "備註"}),
            QStringList{"99/12/31|100/01/01|100/01/02|1,500.00|000001"});
  // The cashing date is the second of the three dates in the record, not the due date that comes
  // third.
  EXPECT_EQ(stored("chki", {"已兌現", "兌現日期"}), QStringList{"✓|100/01/01"});
}

TEST_F(MediaBytes, InTheAssociationCodeAStatementIsReadOnlyThroughTheConverter) {
  change("cfg", {}, {{"媒體中文內碼", 2}});
  // Digits and letters alone, so this part of the line needs no conversion; the two bytes added
  // below do.
  const QByteArray line =
      "00150008887" "1151224" "090000" "000001" "1797" "0" "CR" "000000000000100" "000000000000100" "+" "0000000";
  station.drives().write("A:\\usrdk.", line + "\xE0\xA1\r\n");
  logerror errors;
  EXPECT_THAT(refusalOf([&] { importStatement(station, 'A', errors); }), Has("E0A1"));
  // A refused file must not be logged as imported.
  EXPECT_FALSE(db().from("logfile").exists());
  // The same record without the two bytes goes through under the same setting, so it was the text
  // that caused the refusal. The amount of 100 hundredths is stored as 1.00.
  station.drives().write("A:\\usrdk.", line + "\r\n");
  importStatement(station, 'A', errors);
  EXPECT_EQ(stored("cnl", {"交易序號", "存入"}), QStringList{"000001|1.00"});
  EXPECT_EQ(stored("logfile", {"交易代碼"}), QStringList{"USRDK"});
}
// clang-format on

}  // namespace
}  // namespace qorin::test
