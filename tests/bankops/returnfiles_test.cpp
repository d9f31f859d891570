/*
 * Drives the screen that reads two bank files from drive A: and checks what they leave in the
 * database. The statement, usrdk., fills cnl and settles checks in chko; the collection results,
 * trf9.dat, fill trcnl and settle notes in chki. A test stores checks or notes, writes fixed-width
 * lines to the drive, calls read() and answers its messages before it looks at the tables. The
 * imports stand apart: when one file is missing or fails, the other is still taken in.
 */
#include "bankoffice.h"

namespace qorin::test {
namespace {

class ReturnFiles : public BankOffice {
 protected:
  // The last line ends in CR LF too, so an empty list still writes a file, one with a single empty
  // line, which is a different case from a missing file.
  void put(const QString& name, const QStringList& lines) {
    station.drives().write("A:\\" + name, cp950(lines.join("\r\n") + "\r\n"));
  }
  // No statement line debits 77, so a check that gets settled shows that its amount takes no part
  // in the match.
  void addCheck(const char* serial, const char* number, const char* account = "01", bool isVoid = false) {
    add("chko",
        {{"序號", serial}, {"票據號碼", number}, {"付款行庫", account}, {"票據金額", 77}, {"作廢", isVoid}});
  }
  void addNote(const char* serial, const char* number, const char* state = "墊付票款") {
    add("chki", {{"序號", serial}, {"票據號碼", number}, {"票據金額", 1500}, {state, true}});
  }
  void read() {
    open("g6銷帳");
    ui.alt('R');
  }
};

// clang-format off
TEST_F(ReturnFiles, AStatementReplacesTheLastAndSettlesTheChecksItDebits) {
  // Goes from void to settled and loses its void flag. The next check has the same number but
  // account 02, where the statement belongs to 01, and stays open.
  addCheck("1", "AB0000001", "01", true);
  addCheck("2", "AB0000001", "02");
  addCheck("3", "AB0000002");
  addCheck("4", "AB0000000");
  addCheck("5", "");
  add("cnl", {{"摘要", "上次"}});
  add("usrdk", {{"存款帳號", "00150008887"}, {"摘要", "殘留"}});
  put("usrdk.", {
      "00150008887" "1151224" "093015" "000002" "1797" "0" "CR" "000000000250050" "000000000150050" "+" "0000002" "許功蓋匯入",
      "00150008887" "1151224" "090000" "000001" "1401" "1" "DB" "000000000500000" "000000000100000" "-" "0000001" "交換票據",
      "00150008887" "1151225" "100000" "000003" "1401" "0" "DB" "000000000000100" "000000000149950" "+" "0000000" "手續費",
      "00150008887" "1151225" "100000" "000004" "1401" "0" "DB" "000000000000100" "000000000149850" "+" "       " "手續費",
      "00110123456" "1151225" "100000" "000005" "1401" "0" "DB" "000000000000100" "000000000000100" "+" "0000002" ""});
  read();
  EXPECT_EQ(ui.ok(), "媒體檔案:A:\\trf9.dat不存在");
  EXPECT_EQ(ui.errors(), QStringList{"USRDK 轉入錯誤, 無此存款帳號(00110123456)"});
  ui.screenshot("銀行銷帳記錄");
  ASSERT_EQ(ui.rows().size(), 4);
  EXPECT_EQ(ui.rows().first(2), (QStringList{
      "000001|1401|01|8880021|岱沐商銀台中分行|00150008887|0115/12/24|09:00:00|0.00|5,000.00|-1,000.00|0000001|交換票據|1|0001",
      "000002|1797|01|8880021|岱沐商銀台中分行|00150008887|0115/12/24|09:30:15|2,500.50|0.00|1,500.50|0000002|許功蓋匯入|0|0001"}));
  EXPECT_EQ(stored("chko", {"已兌現", "作廢"}), (QStringList{"✓|", "|", "|", "|", "|"}));
  EXPECT_EQ(stored("logfile", {"交易名稱", "交易代碼"}), QStringList{"票據銷帳|USRDK"});
}

TEST_F(ReturnFiles, AStatementCheckIsMatchedByItsNumberAndAccountNotByTheirJoin) {
  // A container made before the index of the ends of numbers settles the same checks.
  for (const bool isIndexed : {true, false}) {
    if (!isIndexed) {
      ui.closeAll();
      db().connection().run(R"(DROP INDEX "chko.by_number_end")");
      Transaction transaction(db());
      db().from("chko").remove();
      transaction.commit();
    }
    // Number and account must not be compared as one string: AB1234501 with an empty account ends
    // in 1234501, just as 12345 joined with 01 does.
    addCheck("1", "AB1234501", "");
    addCheck("2", "XY9999999");
    addCheck("3", "12345");
    addCheck("4", "9999999", "02");
    // The number 12345 is padded with blanks to seven places and still finds the check stored
    // without them.
    put("usrdk.", {
        "00150008887" "1151224" "090000" "000001" "1401" "0" "DB" "000000000000100" "000000000100000" "+" "12345  " "",
        "00150008887" "1151224" "090000" "000002" "1401" "0" "DB" "000000000000100" "000000000100000" "+" "9999999" ""});
    read();
    ui.ok();
    EXPECT_EQ(stored("chko", {"序號", "已兌現"}), (QStringList{"1|", "2|✓", "3|✓", "4|"})) << isIndexed;
  }
}

TEST_F(ReturnFiles, CollectionResultsSettleTheFirstNoteOfTheirNumberAndAmount) {
  addNote("000001", "CA0000001", "退票");
  addNote("000002", "CA0000002", "領回");
  addNote("000003", "CA0000003", "已兌現");
  addNote("000004", "CA0000004");
  addNote("000005", "CA0000005");
  addNote("000006", "CA0000001");
  addNote("000007", "");
  addNote("000009", "CA0000007");
  add("cnl", {{"摘要", "上次"}});
  // Mark 1 settles a note, 2 returns it and 3 hands it back; the 9 used below changes nothing and
  // raises no error.
  const auto result = [](const char* number, const char* amount, const char* remark, const char* mark) {
    return "01151201" "01151222" "        " + (number + QString("00150008887")) + amount + remark + blanks(14) + mark;
  };
  // Results apply in file order. For CA0000007 mark 2 sets 退票 and its date, then mark 1 sets 已兌現
  // and clears 退票 but leaves 退票日期, hence the last expected row. CA0000004 is refused for one
  // hundredth: 1,500.01 against 1,500.00.
  put("trf9.dat", {result("CA0000001", "000000000150000", "000001", "1"),
                   result("CA0000002", "000000000150000", "000002", "2"),
                   result("CA0000003", "000000000150000", "000003", "3"),
                   result("CA0000007", "000000000150000", "000009", "2"),
                   result("CA0000007", "000000000150000", "000009", "1"),
                   result("CA0000004", "000000000150001", "000004", "2"),
                   result("CA0000005", "000000000150000", "000005", "9"),
                   result("         ", "000000000150000", "000008", "1")});
  read();
  EXPECT_EQ(ui.ok(), "媒體檔案:A:\\usrdk.不存在");
  EXPECT_EQ(ui.errors(), (QStringList{"代收票據金額不符, 序號(000004), 票據號碼:(CA0000004)",
                                      "無此代收票據序號(000008), 票據號碼:(         )"}));
  EXPECT_EQ(stored("chki", {"已兌現", "兌現日期", "退票", "退票日期", "領回", "領回日期"}),
            (QStringList{"✓|115/12/22||||", "||✓|115/12/22|✓|", "||||✓|115/12/22", "|||||", "|||||", "|||||", "|||||",
                         "✓|115/12/22||115/12/22||"}));
  EXPECT_EQ(ui.rows({"摘要"}), QStringList{"上次"});
  ui.page("代收票據");
  ui.screenshot("銀行銷帳記錄-代收票據");
  EXPECT_EQ(ui.rows().size(), 8);
  EXPECT_EQ(ui.rows().first(), "0115/12/01|CA0000001|00150008887|1,500.00|0115/12/22||000001|1|0001");
}

TEST_F(ReturnFiles, ALineThatIsNotAsTheLayoutSaysIsListedAndSkipped) {
  addCheck("1", "AB0000001");
  // The literal is split after \xFF\xFF because the hex escape would otherwise take in the digits
  // that follow. The faults are a letter O among digits, 29 February of 115 (2026, no leap year),
  // a line cut before its balance, and the bad bytes. The fifth line stops after the sign and is
  // accepted, so the fields behind it may be missing.
  station.drives().write("A:\\usrdk.",
      "00150008887" "1151224" "090000" "000001" "1401" "1" "DB" "0000000005O0000" "000000000100000" "+" "0000001\r\n"
      "00150008887" "1150229" "090000" "000002" "1401" "1" "DB" "000000000500000" "000000000100000" "+" "0000001\r\n"
      "00150008887" "1151224" "090000" "000003" "1401" "1" "DB" "000000000500000\r\n"
      "00150008887" "1151224" "090000" "000004" "1401" "1" "DB" "00000\xFF\xFF" "00500000" "000000000100000" "+" "0000001\r\n"
      "00150008887" "1151224" "090000" "000005" "1401" "1" "CR" "000000000000100" "000000000100000" "+\r\n");
  // The first line is stored although no note fits it. The second has month 13, and the third an
  // amount of 13 digits instead of 15.
  put("trf9.dat", {"01151201" "01151222" "01151222" "CA0000009" "00150008887" "000000000150000" "000009",
                   "01151201" "01151301" "01151222" "CA0000001" "00150008887" "000000000150000",
                   "01151201" "01151222" "01151222" "CA0000002" "00150008887" "0000000001500"});
  read();
  // In the order of the lines, whichever pass over the file finds the fault.
  EXPECT_EQ(ui.errors(), (QStringList{"USRDK 轉入錯誤, 交易金額不正確(交易序號:000001)",
                                      "USRDK 轉入錯誤, 交易日期不正確(交易序號:000002)",
                                      "USRDK 轉入錯誤, 餘額不正確(交易序號:000003)",
                                      "USRDK 轉入錯誤, 第 4 行的「交易金額」不是 Big5 文字",
                                      "無此代收票據序號(000009), 票據號碼:(CA0000009)",
                                      "TRF9 轉入錯誤, 票據收妥到期日不正確(票據號碼:CA0000001)",
                                      "TRF9 轉入錯誤, 票據金額不正確(票據號碼:CA0000002)"}));
  EXPECT_EQ(stored("cnl", {"交易序號"}) + stored("trcnl", {"票據號碼"}), (QStringList{"000005", "CA0000009"}));
  EXPECT_EQ(stored("chko", {"已兌現"}), QStringList{""});
  EXPECT_EQ(stored("logfile", {"交易號碼", "交易代碼"}), (QStringList{"0001|USRDK", "0002|TRF9"}));
}

TEST_F(ReturnFiles, AnImportThatFailsLeavesNothingAndTheOtherGoesOn) {
  addNote("000001", "CA0000001");
  add("trcnl", {{"備註", "上次"}});
  add("cnl", {{"摘要", "上次"}});
  put("usrdk.", {});
  put("trf9.dat", {"01151201" "01151222" "01151222" "CA0000001" "00150008887" "000000000150000" "000001              1"});
  // The trigger strikes while the second import settles its note. That import must leave the old
  // trcnl row in place, while the statement read before it stays committed and logged.
  failOn("UPDATE ON chki");
  read();
  EXPECT_THAT(ui.ok(), Has("broken"));
  EXPECT_EQ(stored("cnl", {"摘要"}) + stored("trcnl", {"備註"}), QStringList{"上次"});
  EXPECT_EQ(stored("logfile", {"交易代碼"}), QStringList{"USRDK"});
}
// clang-format on

}  // namespace
}  // namespace qorin::test
