/*
 * Drives the remittance screens by keyboard and mouse, from entry through fees, payee lookup,
 * templates and lists to the diskette and its undoing. Each test starts from the rows of
 * BankOffice, acts through ui and then checks the boxes, the messages, the stored rows, the
 * printed text or the file bytes. Steps build on one another within a test: the focus, the current
 * record and any open dialog carry over, so moving a line changes what later lines act on.
 */
#include "bankoffice.h"

namespace qorin::test {
namespace {

class Remittances : public BankOffice {
 protected:
  QString amounts() const { return texts({"匯款金額", "手續費", "郵電費", "總金額"}); }
  QString payee() const { return texts({"收款人代號", "收款人戶名", "收款行庫", "收款人帳號"}); }
  // The fee tells the generated rows apart: 500 + 7 gives a total of 507, and 500 + 9 gives 509.
  void addTemplate(const char* kind, const char* code, int fee = 7) {
    add("rmtset",
        {{"收款人類別", kind},
         {"收款人代號", code},
         {"收款人戶名", "大昌行"},
         {"付款行庫", "8880010"},
         {"收款人帳號", "00110123456"},
         {"匯款金額", 500},
         {"手續費", fee},
         {"總金額", 500 + fee},
         {"申請人", "晴天"}});
  }
  // Needs the remittance screen in front. It leaves the dialog's date as proposed and stops after
  // the order to write, so the caller still has to deal with the diskette or the errors.
  void writeAll() {
    ui.click("轉入磁片");
    ui.alt('A');
    ui.alt('Y');
  }
};

TEST_F(Remittances, AreEnteredByKeyboardAndTheNextStartsFromTheLast) {
  open("g1匯款");
  EXPECT_EQ(texts({"匯款編號", "手續費", "總金額"}), "000001|30.00|0.00");
  ui.choose("", "廠商");
  // The lower-case code finds S1. The amount is 3.5 million above two million, so the fees become
  // 30 + 20 and 20 + 20, and the total 5,500,090.
  ui.type("\ns1\n5500000\n");
  ui.key(Qt::Key_F1);
  ui.type("\n");
  ui.type("12月 A\n");
  ui.screenshot("匯款作業");
  ui.type("\n");
  EXPECT_EQ(ui.notices(), QStringList{"存檔成功!"});
  // The remark is stored widened and filled up to 19 full-width characters; the box of the next
  // record shows it without the filling.
  EXPECT_EQ(stored("rmts", {"收款人戶名", "付款行庫", "收款人帳號", "統一編號", "總金額", "申請人", "備註"}),
            QStringList{
                "大昌行|8880010|00110123456|04595257|5,500,090.00|晴天(股)公司|１２月　Ａ" + wideBlanks(14)});
  ui.page("瀏覽");
  ui.screenshot("匯款作業-瀏覽");
  EXPECT_EQ(ui.rows({"匯款編號", "收款行庫"}), QStringList{"000001|岱沐商銀營業部"});
  ui.page("資料維護");
  ui.alt('A');
  EXPECT_EQ(texts({"匯款編號", "收款人類別", "申請人", "備註"}), "000002|廠商|晴天(股)公司|１２月　Ａ");
  // Payee and amount start empty, with the fees back at their configured values. The total stays
  // at 0.00 until an amount is entered.
  EXPECT_EQ(payee() + amounts(), "|||0.00|30.00|20.00|0.00");
}

TEST_F(Remittances, FeesFollowTheAmountOrTheTotal) {
  open("g1匯款");
  // Here the fees follow the total: 3,000,050 is into the second started million, so they are 40
  // and 30, and 2,999,980 remains. The same figure entered as the amount further down is still in
  // the first one and costs 35 and 25.
  ui.fill("總金額", "3000050");
  EXPECT_EQ(amounts(), "2,999,980.00|40.00|30.00|3,000,050.00");
  ui.fill("手續費", "1");
  // Passing through the amount box without a change must keep the fee entered by hand; only the
  // total is adjusted.
  ui.click("匯款金額");
  ui.type("\t");
  EXPECT_EQ(amounts(), "2,999,980.00|1.00|30.00|3,000,011.00");
  ui.fill("匯款金額", "2999980");
  EXPECT_EQ(amounts(), "2,999,980.00|35.00|25.00|3,000,040.00");
  ui.click("不計手續郵電費");
  EXPECT_EQ(amounts(), "2,999,980.00|0.00|0.00|2,999,980.00");
  EXPECT_TRUE(cfg(db()).flag("不計手續郵電費"));
  ui.alt('A');
  ui.no();
  // The tick is kept in the settings, so it also rules the next record.
  ui.fill("匯款金額", "9000000");
  EXPECT_EQ(amounts(), "9,000,000.00|0.00|0.00|9,000,000.00");
}

TEST_F(Remittances, FeesRiseByTheStartedMillionUpToTheLargestAmountTheirBoxesHold) {
  open("g1匯款");
  const std::pair<const char*, const char*> steps[] = {
      {"2000000", "2,000,000.00|30.00|20.00|2,000,050.00"},
      {"2000000.01", "2,000,000.01|35.00|25.00|2,000,060.01"},
      {"3000000", "3,000,000.00|35.00|25.00|3,000,060.00"},
      {"3000000.01", "3,000,000.01|40.00|30.00|3,000,070.01"},
      {"5500000", "5,500,000.00|50.00|40.00|5,500,090.00"},
      {"99999999999.99", "99,999,999,999.99|500,020.00|500,010.00|100,001,000,029.99"}};
  // For the largest amount, 99,998 millions are started above two, which adds 499,990 to either
  // fee.
  for (const auto& [amount, shown] : steps) {
    ui.fill("匯款金額", amount);
    EXPECT_EQ(amounts(), shown) << amount;
  }
  // Fees that their boxes cannot hold refuse the amount, so that no total is kept that does not add up.
  ui.fill("匯款金額", "2000000000000");
  // 1,999,998 started millions × 5 + 30 = 10,000,020. The refused amount goes back to zero and the
  // fees to their configured values.
  EXPECT_EQ(ui.ok(), "「手續費」的數值 10,000,020 超過欄位可容納的位數");
  EXPECT_EQ(amounts(), "0.00|30.00|20.00|50.00");
}

TEST_F(Remittances, ThePayeeIsFoundByCodeByNameOrFromThePicker) {
  open("g1匯款");
  ui.fill("收款人戶名", "大x");
  EXPECT_EQ(payee(), "|大ｘ||");
  ui.choose("收款人類別", "廠商");
  // The code exists, but for an employee, so it is unknown among the suppliers.
  ui.fill("收款人代號", "E1");
  EXPECT_EQ(ui.ok(), "此收款人未建檔");
  // The start of a name is enough when one partner matches; when several do, as with the next
  // name, a picker opens.
  ui.fill("收款人戶名", "大同A");
  EXPECT_EQ(payee(), "S2|大同ABC|8810017|00120543217");
  ui.fill("收款人戶名", "大");
  EXPECT_EQ(ui.title() + ui.rows().join(u','), "廠商S2|大同ABC,S1|大昌行");
  ui.key(Qt::Key_Down);
  ui.type("\n");
  EXPECT_EQ(payee(), "S1|大昌行|8880010|00110123456");
  ui.fill("收款行庫", "9990001");
  EXPECT_EQ(ui.ok(), "查無此收款行庫9990001");
  // Title and text are joined, so this also asserts that the box was emptied.
  EXPECT_EQ(ui.focused() + ui.text("收款行庫"), "收款行庫");
  ui.doubleClick("收款人代號");
  ui.type("\n");
  EXPECT_EQ(payee(), "S1|大昌行|8880010|00110123456");
  EXPECT_EQ(ui.focused(), "匯款金額");
}

TEST_F(Remittances, SavingAsksForEachMissingThingInTurn) {
  open("g1匯款");
  // Each step holds the message, the box to fill and the text for it. A total of 49 less the fees
  // of 30 and 20 leaves an amount of -1, which brings up the next message. A name of one blank
  // still counts as missing.
  const QStringList steps[] = {
      {"付款行庫不可空白", "收款行庫", "8810017"}, {"匯款金額不得為0", "總金額", "49"},
      {"匯款金額不得為負數", "匯款金額", "1"},     {"收款人帳號不可空白", "收款人帳號", "1"},
      {"收款人戶名不可空白", "收款人戶名", " "},   {"收款人戶名不可空白", "收款人戶名", "甲"},
      {"申請人不可空白", "申請人", "乙"}};
  for (const QStringList& step : steps) {
    ui.alt('S');
    EXPECT_EQ(ui.ok(), step[0]);
    ui.fill(step[1], step[2]);
  }
  ui.alt('S');
  // The flag is set in the database behind the screen. The later edit must be refused and the box
  // return to its stored 1.00.
  change("rmts", {}, {{"已存入磁片", true}});
  ui.alt('L');
  ui.fill("匯款金額", "2");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "已存入磁片不可更改!");
  EXPECT_EQ(ui.text("匯款金額"), "1.00");
}

TEST_F(Remittances, AreDeletedByRangeSentOrNot) {
  for (const char* number : {"000001", "000002", "000003"}) addRemittance(number, {{"已存入磁片", true}});
  open("g1匯款");
  ui.alt('D');
  // Only the start of the range is filled in, yet 000003 goes too. The next new record then takes
  // 000002, the number after the highest one left.
  ui.fill("起始號碼", "000002");
  ui.click("刪除");
  ui.yes();
  EXPECT_EQ(ui.notices(), QStringList{"刪除完畢"});
  ui.alt('A');
  EXPECT_EQ(ui.text("匯款編號"), "000002");
  // On a new record that is not saved yet, the same key just drops the entry after asking.
  ui.alt('D');
  EXPECT_EQ(ui.yes(), "確定取消此筆新增資料?");
  EXPECT_EQ(ui.text("匯款編號"), "000001");
  EXPECT_EQ(stored("rmts", {"匯款編號"}), QStringList{"000001"});
}

TEST_F(Remittances, AreGeneratedFromTemplatesAllOrNone) {
  addTemplate("廠商", "A");
  addTemplate("廠商", "C");
  addTemplate("員工", "B", 9);
  // Blanking this account makes one of the three templates incomplete.
  change("rmtset", field("收款人代號") == "C", {{"收款人帳號", ""}});
  open("g1匯款");
  const auto generate = [&](const char* button) {
    ui.click("產生固定匯款資料");
    ui.choose("收款人類別", "員工");
    // This tick overrides the category chosen before it, so the supplier templates are generated
    // as well.
    ui.click("不分類別全部轉入");
    ui.screenshot("固定匯款資料轉入");
    ui.click(button);
  };
  generate("取消");
  generate("確定");
  EXPECT_EQ(ui.ok(), "收款人帳號不可空白");
  // The incomplete template is generated all the same, and the screen stops at its record for the
  // account to be filled in.
  EXPECT_EQ(ui.text("匯款編號"), "000003");
  ui.click("產生固定匯款資料");
  ui.choose("收款人類別", "員工");
  ui.click("確定");
  // Rows are written in the order A, B, C, so two are already inserted when the third fails. The
  // list below must not show them: 000004 comes from the run for employees alone.
  failOn("INSERT ON rmts WHEN new.收款人代號 = 'C'");
  generate("確定");
  EXPECT_THAT(ui.ok(), Has("broken"));
  EXPECT_EQ(stored("rmts", {"匯款編號", "收款人代號", "總金額", "匯款日期"}),
            (QStringList{"000001|A|507.00|", "000002|B|509.00|", "000003|C|507.00|", "000004|B|509.00|"}));
}

TEST_F(Remittances, ABatchIsWrittenPrintedRestoredAndWrittenAgain) {
  addRemittance(
      "000001",
      {{"收款人戶名", "許功蓋 A1"}, {"統一編號", "A123456789"}, {"匯款金額", 5}, {"備註", "１２月貨款"}});
  addRemittance(
      "000002", {{"付款行庫", "8810017"}, {"收款人帳號", "12345678901234"}, {"匯款金額", 1234.5_d}});
  open("g1匯款");
  ui.click("轉入磁片");
  ui.fill("匯款日期", "1151228");
  ui.fill("公司編號", "01");
  ui.alt('A');
  // The sums are 1,239.50 and 1,339.50, shown rounded to whole dollars. The total is added up
  // afresh, as the stored totals are still 1,050 each.
  EXPECT_EQ(texts({"匯款金額", "手續費", "郵電費", "筆數", "總金額"}), "1,240|60|40|2|1,340");
  ui.screenshot("媒體匯款作業");
  // Short names leave room for every column.
  EXPECT_EQ(ui.wholeColumns().size(), 11);
  ui.alt('Y');
  EXPECT_EQ(writeDiskette(), "存入媒體完成->A:\\rmt0.dat, A:\\rmtedi.dat");
  ui.ok();
  // clang-format off
  const QString applicant = "晴天（股）公司" + wideBlanks(28) + blanks(10);
  const QByteArray rmt0 = cp950(
      "018880010岱沐商銀營業部" + wideBlanks(6) + blanks(14) + "000000000000500" "0003000" "0002000" "00000110123456"
      "許功蓋　Ａ１" + wideBlanks(51) + blanks(6) + applicant + "１２月貨款" + wideBlanks(28) + blanks(10) + "\r\n"
      "618810017青嶼銀行營業部" + wideBlanks(6) + blanks(14) + "000000000123450" "0003000" "0002000" "12345678901234"
      "大昌行" + wideBlanks(54) + blanks(6) + applicant + wideBlanks(38) + "\r\n");
  QStringList names = QDir(onDrive("A:")).entryList(QDir::Files);
  names.sort();
  EXPECT_EQ(names, (QStringList{"rmt0.dat", "rmtedi.dat"}));
  EXPECT_EQ(onDiskette("rmt0.dat"), rmt0);
  // The remark that is stored full-width is narrowed here, while the payee's name stays widened.
  EXPECT_EQ(onDiskette("rmtedi.dat"), cp950(
      "8880010" "0000000000500" "00110123456   許功蓋　Ａ１" + wideBlanks(24) + "A123456789晴天(股)公司12月貨款" + blanks(40) + "\r\n"
      "8810017" "0000000123450" "12345678901234大昌行" + wideBlanks(27) + "          晴天(股)公司" + blanks(48) + "\r\n"));
  // clang-format on
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("04595257"), Has("新臺幣 壹仟貳佰肆拾元整"), Has("1,239.50 60.00 40.00"),
                             Has("12345678901234")));
  ui.alt('C');
  ui.yes();
  EXPECT_TRUE(ui.isChecked("已存入磁片"));
  ui.click("轉入磁片");
  EXPECT_EQ(ui.ok(), "已無任何匯款資料可轉入磁片");

  open("g7媒體查詢");
  ui.clickCell(0, "");
  EXPECT_EQ(ui.rows({"匯款編號"}), (QStringList{"000001", "000002"}));
  ui.key(Qt::Key_Escape);
  ui.key(Qt::Key_Right);
  ui.key(Qt::Key_Space);
  EXPECT_EQ(ui.yes(), "確定還原本次交易為未傳送狀態?");
  EXPECT_EQ(ui.notices(), QStringList{"還原完畢"});
  EXPECT_EQ(ui.rows({"交易名稱", "交易代碼", "交易取消"}), QStringList{"匯款作業|RMT0|✓"});
  // Undoing clears the flag and the transaction number but leaves the date of the first writing.
  EXPECT_EQ(stored("rmts", {"已存入磁片", "交易號碼", "匯款日期"}), QStringList(2, "||115/12/28"));
  ui.alt('C');

  // With the file gone, the bytes compared below must come from the second writing. They are the
  // same although the date is now 115/12/26, because the record carries no date.
  station.drives().erase("A:\\rmt0.dat");
  writeAll();
  writeDiskette();
  ui.ok();
  EXPECT_EQ(onDiskette("rmt0.dat"), rmt0);
  EXPECT_EQ(stored("rmts", {"已存入磁片", "交易號碼", "匯款日期"}), QStringList(2, "✓|0002|115/12/26"));
}

TEST_F(Remittances, FaultyOnesStopTheDiskette) {
  addRemittance(
      "000001",
      {{"匯款金額", 0}, {"收款人帳號", ""}, {"收款人戶名", ""}, {"申請人", "　　"}, {"付款行庫", ""}});
  // In hundredths, a fee of 100,000 has eight digits where the record has seven, and the amount of
  // the next row has fourteen where rmtedi has thirteen.
  addRemittance("000002", {{"付款行庫", "9990001"}, {"手續費", 100'000}});
  addRemittance("000003", {{"匯款金額", 100'000'000'000}});
  open("g1匯款");
  ui.alt('T');
  // The amount of the record on view is checked before the dialog opens, so the test has to move
  // off the first one to get any further.
  ui.click("轉入磁片");
  EXPECT_EQ(ui.ok(), "匯款金額不得小於1");
  ui.alt('L');
  writeAll();
  // The faults of all records are gathered in one list instead of stopping at the first.
  // Full-width blanks count as an empty applicant, and an empty bank code is reported twice, as
  // missing and as wrong.
  EXPECT_EQ(
      ui.errors(),
      (QStringList{
          "000001匯款金額不可空白", "000001收款人帳號不可空白", "000001收款人戶名不可空白",
          "000001申請人不可空白", "000001付款單位代號不可空白", "000001付款單位代號錯誤",
          "000002付款單位代號錯誤", "000002手續費超過媒體檔的位數", "000003付款金額超過媒體檔的位數"}));
  ui.fill("匯款日期", "");
  ui.alt('Y');
  EXPECT_EQ(ui.ok(), "日期不可空白");
  EXPECT_FALSE(db().from("logfile").exists());
}

TEST_F(Remittances, AnUnsavedAmountIsAskedAboutBeforeTheDisketteIsMade) {
  addRemittance("000001");
  open("g1匯款");
  ui.fill("匯款金額", "700");
  ui.click("轉入磁片");
  EXPECT_EQ(ui.yes(), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.rows({"匯款金額"}), QStringList{"700.00"});
}

TEST_F(Remittances, ListsCoverWhatWasSentInTheRange) {
  addRemittance("000001", {{"匯款日期", Date::roc(115, 12, 26)}, {"收款人代號", "S1"}});
  addRemittance(
      "000002",
      {{"匯款日期", Date::roc(115, 12, 1)},
       {"收款人代號", "S9"},
       {"收款人戶名", "同帳號"},
       {"付款行庫", "9990001"}});
  addRemittance("000003", {{"匯款日期", Date::roc(115, 12, 27)}});
  addRemittance("000004");
  open("g1匯款");
  ui.alt('P');
  ui.screenshot("匯款印表");
  // An empty start leaves the range open below. The record of the 27th is beyond its end and
  // 000004 has no date, which leaves two, listed by date and not by number.
  ui.fill("自", "");
  ui.alt('D');
  const QString daily = print();
  EXPECT_THAT(
      daily, AllOf(Has("000001 S1 大昌行 岱沐商銀營業部"), Has("合計 (共 2 筆) 2,000.00 60.00 40.00")));
  EXPECT_LT(daily.indexOf("000002"), daily.indexOf("000001"));
  ui.alt('S');
  // Both payees have the same account, so the summary adds them up in one line.
  EXPECT_THAT(print(), Has("00110123456 S9 同帳號 2,000.00"));
  ui.fill("自", "1151227");
  ui.alt('D');
  EXPECT_EQ(ui.ok(), "無資料可印");
}

TEST_F(Remittances, TemplatesHaveTheirOwnFeeTickAndOneRowForEachPayee) {
  open("g2匯款設定");
  ui.choose("", "廠商");
  ui.type("\ns1\n");
  // 1,998 started millions × 5 + 30 = 10,020, which is too wide here although the entry screen
  // takes far larger fees.
  ui.fill("匯款金額", "2000000000");
  EXPECT_EQ(ui.ok(), "「手續費」的數值 10,020 超過欄位可容納的位數");
  EXPECT_EQ(amounts(), "0.00|30.00|20.00|50.00");
  ui.fill("匯款金額", "5500000");
  EXPECT_EQ(amounts(), "5,500,000.00|50.00|40.00|5,500,090.00");
  // Unlike on the entry screen, a new total leaves the fees alone and changes the amount only.
  ui.fill("總金額", "1000090");
  EXPECT_EQ(amounts(), "1,000,000.00|50.00|40.00|1,000,090.00");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "申請人不可空白");
  ui.fill("申請人", "晴天");
  ui.fill("收款人帳號", "123-45678");
  ui.screenshot("每期固定匯款資料設定");
  ui.alt('S');
  ui.alt('A');
  ui.click("不計手續費郵電費");
  EXPECT_EQ(amounts(), "0.00|0.00|0.00|0.00");
  // The tick of this screen must not touch the setting that the entry screen uses.
  EXPECT_FALSE(cfg(db()).flag("不計手續郵電費"));
  ui.fill("收款人代號", "S1");
  EXPECT_THAT(ui.ok(), Has("已存在"));
  // A branch code that is not on file is accepted here and printed without a name, and the
  // applicant is carried over from the template before.
  ui.type("S2\n9990001\n");
  ui.alt('S');
  ui.page("瀏覽");
  ui.screenshot("每期固定匯款資料設定-瀏覽");
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("8880010 岱沐商銀營業部 大昌行 12345678 晴天 1,000,000.00 50.00 40.00"),
                             Has("9990001 大同ABC 00120543217 晴天 0.00")));
}

TEST_F(Remittances, TheLookupsAndChecksOfTheBoxesAnswerTheKeyboard) {
  open("g1匯款");
  ui.click("收款行庫");
  ui.type("888");
  ui.key(Qt::Key_F1);
  // The digits already typed are passed on to the picker as the start of its search.
  EXPECT_EQ(ui.title() + ui.text("行庫代號"), "全國銀行挑選888");
  ui.type("8880010\n");
  EXPECT_EQ(ui.text("收款行庫") + ui.focused(), "8880010匯款金額");
  ui.click("申請人");
  ui.key(Qt::Key_F1);
  EXPECT_EQ(ui.title() + ui.rows().join(u','), "公司資料01|晴天(股)公司");
  ui.type("\n");
  EXPECT_EQ(ui.text("申請人") + ui.focused(), "晴天(股)公司備註");
  // A wrong number is cleared and kept to; a number of another length is only doubted.
  const QStringList ids[] = {
      {"04595258", "統一編號錯誤", "", "身份證號"},
      {"A123456788", "身份證號錯誤", "", "身份證號"},
      {"123", "統一編號或身份證號可能錯誤", "123", "匯款金額"}};
  for (const QStringList& id : ids) {
    ui.fill("身份證號", id[0]);
    EXPECT_EQ(ui.ok(), id[1]);
    EXPECT_EQ(ui.text("身份證號") + "|" + ui.focused(), id[2] + "|" + id[3]);
  }
}

TEST_F(Remittances, TheDisketteNeedsAKnownCompanyAndItsListBeforeClosing) {
  addRemittance("000001");
  open("g1匯款");
  ui.click("轉入磁片");
  ui.fill("公司編號", "");
  EXPECT_EQ(ui.ok(), "公司資料不可空白");
  ui.fill("公司編號", "09");
  EXPECT_EQ(ui.ok(), "無此公司資料. 若未建檔, 請按<取消>退出本作業, 至基本資料-公司資料建檔!");
  // An unknown code stays in the box for correction, although the company is refused.
  EXPECT_EQ(ui.text("公司編號"), "09");
  ui.click("公司編號");
  ui.key(Qt::Key_F1);
  EXPECT_EQ(ui.title() + ui.rows().join(u','), "公司基本資料01|晴天");
  ui.type("\n");
  EXPECT_EQ(ui.text("名稱"), "晴天(股)公司");
  ui.alt('A');
  ui.alt('Y');
  writeDiskette();
  ui.ok();
  ui.alt('C');
  // Once the diskette is written, the dialog cannot be left before its list is printed. Even then
  // it asks, and the answer no keeps it open.
  EXPECT_EQ(ui.ok(), "已存入磁片之記錄,必須同時印表出來");
  ui.alt('P');
  EXPECT_THAT(print(), Has("晴天(股)公司"));
  ui.alt('C');
  EXPECT_EQ(ui.no(), "請確認報表已印出?");
  EXPECT_EQ(ui.title(), "媒體匯款作業");
  ui.alt('C');
  ui.yes();
  EXPECT_TRUE(ui.isChecked("已存入磁片"));
}

}  // namespace
}  // namespace qorin::test
