/*
 * Enters, generates, deletes and prints transfers (medias) through the screens, along with their
 * templates (mediaset) and memo codes (c_media). A partner supplies name and account, a memo code
 * supplies the kind, and templates are turned into numbered transfers. The tests compare the
 * screen with stored(), since a box can show a value that was never saved.
 */
#include "bankoffice.h"

namespace qorin::test {
namespace {

class Transfers : public BankOffice {
 protected:
  // Both accounts are faulty in their own way: S3 differs from the valid 00110123456 in its last
  // digit, and S4 has 14 digits instead of 11.
  Transfers() {
    addPartner("廠商", "S3", "錯號行", "8880010", "00110123457");
    addPartner("廠商", "S4", "長號行", "8880010", "00110123456789");
  }
  void addTemplate(const char* kind, const char* code, const char* memo) {
    add("mediaset",
        {{"轉帳人類別", kind},
         {"轉帳人代號", code},
         {"轉帳戶名", "大昌行"},
         {"轉帳帳號", "00110123456"},
         {"交易金額", 500},
         {"摘要", memo},
         {"交易別", "入帳"}});
  }
  void deleteRange(const char* from, const char* to) {
    ui.alt('D');
    ui.fill("起始號碼", from);
    ui.fill("終止號碼", to);
    ui.click("刪除");
    ui.yes();
  }

  // One step of a lookup: the box to fill, what is typed, the warnings in their order, and the
  // account shown afterwards.
  struct Lookup {
    QString box;
    QString typed;
    QStringList warnings;
    QString account;
  };
  // The lookups share one window and each starts from what the one before left behind, so their
  // order is part of the test.
  void expectLookups(const std::vector<Lookup>& lookups) {
    ui.choose("轉帳人類別", "廠商");
    for (const Lookup& each : lookups) {
      SCOPED_TRACE(each.typed.toStdString());
      ui.fill(each.box, each.typed);
      EXPECT_EQ(messages(), each.warnings);
      EXPECT_EQ(ui.text("轉帳帳號"), each.account);
    }
  }
};

TEST_F(Transfers, AreEnteredByKeyboardAndANewMemoBecomesACode) {
  open("g3轉帳");
  ui.choose("", "廠商");
  // The partner code is typed in lower case and still finds S1.
  ui.type("\ns1\n\n\n");
  // Each step is the message expected on saving, then the box and the value to fill in. That value
  // cures one fault and can bring on the next: the amount 0 is refused two saves later.
  const QStringList steps[] = {{"摘要不可空白", "摘要", "會費"}, {"交易別不可空白", "交易金額", "0"}};
  for (const QStringList& step : steps) {
    ui.alt('S');
    EXPECT_EQ(ui.ok(), step[0]);
    ui.fill(step[1], step[2]);
  }
  ui.choose("交易別", "扣款");
  ui.fill("轉帳帳號", "00110123457");
  EXPECT_EQ(ui.ok(), "岱沐商銀帳號錯誤");
  const QStringList further[] = {
      {"轉帳帳號錯誤", "轉帳帳號", "001-10-123456"},
      {"交易金額不得為零", "交易金額", "-5"},
      {"交易金額不得為負數", "交易金額", "1500"}};
  for (const QStringList& step : further) {
    ui.alt('S');
    EXPECT_EQ(ui.ok(), step[0]);
    ui.fill(step[1], step[2]);
  }
  ui.alt('S');
  // Saving again must not store a second transfer; one row is expected.
  ui.alt('S');
  EXPECT_EQ(stored("medias", {"轉帳編號", "轉帳戶名", "轉帳帳號", "統一編號", "交易金額"}),
            QStringList{"000001|大昌行|00110123456|04595257|1,500.00"});
  // The new memo 會費 becomes a code with the kind chosen for this transfer, 扣款.
  EXPECT_THAT(stored("c_media", {"轉帳摘要", "交易別"}),
              testing::UnorderedElementsAre("會費|扣款", "薪資|入帳", "應付帳款|入帳"));
}

TEST_F(Transfers, ASentOneIsLockedAndTheNextKeepsOnlyItsKindsAndMemo) {
  addTransfer(
      "000007",
      {{"轉帳人代號", "S1"},
       {"已存入磁片", true},
       {"交易號碼", "0001"},
       {"轉帳日期", station.today()},
       {"預定扣帳日", station.today()},
       {"扣款帳號", "00150008887"},
       {"行庫代號", "8880021"}});
  open("g3轉帳");
  ui.screenshot("銀行轉帳作業");
  ui.fill("交易金額", "1");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "已存入磁片不可更改!");
  ui.click("轉入磁片");
  EXPECT_EQ(ui.ok(), "無任何新轉帳資料可轉入磁片");
  ui.alt('A');
  ui.fill("交易金額", "2");
  ui.alt('S');
  ui.page("瀏覽");
  ui.screenshot("銀行轉帳作業-瀏覽");
  // Built from the table's defaults, so the comparison also proves that the partner, the account
  // and the stamps of 000007 were not carried over.
  Row expected(
      db().table("medias"),
      {{"轉帳編號", "000008"},
       {"轉帳人類別", "廠商"},
       {"摘要", "應付帳款"},
       {"交易別", "入帳"},
       {"交易金額", 2}});
  EXPECT_EQ(db().from("medias").last()->values(), expected.values());
  EXPECT_EQ(ui.rows({"交易金額", "主辦行庫"}), (QStringList{"1,000.00|岱沐商銀台中分行", "2.00|"}));
}

TEST_F(Transfers, OnlyAWholeHomeBankAccountIsTakenFromAPartner) {
  open("g3轉帳");
  // An unknown code such as S9 warns but keeps the account already shown, while a partner with an
  // unusable account empties the box. A name is found by its beginning, and one that fits nobody,
  // like Amy, is taken as typed, in wide letters.
  expectLookups(
      {{"轉帳人代號", "S1", {}, "001-10-123456"},
       {"轉帳人代號", "S9", {"此轉帳人未建檔"}, "001-10-123456"},
       {"轉帳人代號", "S2", {"轉帳作業只有岱沐商銀帳號有效"}, ""},
       {"轉帳人代號", "S3", {"轉帳帳號非為岱沐商銀帳號"}, ""},
       {"轉帳人代號", "S4", {"轉帳帳號非為岱沐商銀帳號"}, ""},
       {"轉帳戶名", "大昌", {}, "001-10-123456"},
       {"轉帳戶名", "大同", {"轉帳作業只限於岱沐商銀"}, ""},
       {"轉帳戶名", "長", {"轉帳帳號不是岱沐商銀帳號"}, ""},
       {"轉帳戶名", "Amy", {}, ""}});
  EXPECT_EQ(ui.text("轉帳戶名"), "Ａｍｙ");
}

TEST_F(Transfers, ATemplateKeepsADoubtfulAccountButNeverACutOneOrAnotherBanks) {
  open("g5轉帳設定");
  // Unlike a transfer, a template keeps the 11 digits of S3 in spite of the warning. The 14 digits
  // of S4 are dropped, as the box could hold them only cut. S1 comes last to leave a valid account
  // for the save.
  expectLookups(
      {{"轉帳戶名", "無", {"無此交易對象", "此轉帳人未建檔"}, ""},
       {"轉帳戶名", "大同", {"轉帳作業只限於岱沐商銀", "轉帳作業只有岱沐商銀帳號有效"}, ""},
       {"轉帳人代號", "S3", {"轉帳帳號非為岱沐商銀帳號"}, "001-10-123457"},
       {"轉帳人代號", "S4", {"轉帳帳號非為岱沐商銀帳號"}, ""},
       {"轉帳人代號", "S1", {}, "001-10-123456"}});
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "摘要不可空白");
  ui.fill("摘要", "應付帳款");
  ui.screenshot("每期固定轉帳資料設定");
  ui.alt('S');
  // A template may be saved with amount zero, which a transfer may not. Its kind comes from the
  // memo code.
  EXPECT_EQ(stored("mediaset", {"轉帳人代號", "交易金額", "交易別"}), QStringList{"S1|0.00|入帳"});
  ui.alt('A');
  EXPECT_EQ(
      texts({"轉帳人類別", "轉帳人代號", "轉帳戶名", "轉帳帳號", "摘要", "交易別"}), "廠商||||應付帳款|入帳");
}

TEST_F(Transfers, TheArrowKeysReachTheButtonsThatTabSkips) {
  open("g3轉帳");
  ui.click("轉帳編號");
  QStringList visited;
  for (int i = 0; i < 30; ++i) {
    ui.key(Qt::Key_Up);
    visited << ui.focused();
  }
  EXPECT_THAT(visited, AllOf(Contains("轉入磁片"), Contains("產生固定轉帳資料")));
}

TEST_F(Transfers, ATypedMemoKeepsTheChosenKindAndAPickedOneReplacesIt) {
  open("g3轉帳");
  ui.choose("交易別", "扣款");
  // The code 薪資 stands for 入帳, but typing it must not override the 扣款 chosen by hand; picking it
  // from the list does.
  ui.fill("摘要", "薪資");
  EXPECT_EQ(ui.text("交易別"), "扣款");
  ui.doubleClick("摘要");
  ui.type("\n");
  EXPECT_EQ(ui.focused() + texts({"摘要", "交易別"}), "交易別薪資|入帳");
}

TEST_F(Transfers, AreGeneratedAndDeletedAllOrNone) {
  // Added in the order B, A, C, but generated as C, A, B: the numbers follow kind and code, not
  // the order of entry.
  addTemplate("廠商", "B", "應付帳款");
  addTemplate("廠商", "A", "應付帳款");
  addTemplate("員工", "C", "薪資");
  open("g3轉帳");
  ui.click("產生固定轉帳資料");
  ui.choose("摘要", "薪資");
  // Overrides the memo picked just before, so the templates with 應付帳款 are generated as well.
  ui.click("全部摘要");
  ui.screenshot("固定轉帳資料轉入");
  ui.alt('Y');
  ui.click("產生固定轉帳資料");
  ui.choose("摘要", "薪資");
  // Takes the amount from the dialog, here left at zero, instead of the template's 500, which
  // gives the 0.00 of 000004.
  ui.click("依指定之交易金額轉入");
  ui.alt('Y');
  EXPECT_EQ(ui.text("轉帳編號"), "000004");
  const QStringList generated = {"000001|C|500.00", "000002|A|500.00", "000003|B|500.00", "000004|C|0.00"};
  EXPECT_EQ(stored("medias", {"轉帳編號", "轉帳人代號", "交易金額"}), generated);

  // C and A come before B, so their rows must be taken back when B fails.
  failOn("INSERT ON medias WHEN new.轉帳人代號 = 'B'");
  ui.click("產生固定轉帳資料");
  ui.alt('Y');
  EXPECT_THAT(ui.ok(), Has("broken"));
  ui.alt('C');
  // The trigger has a fixed name, so it has to go before failOn() sets up the next failure.
  db().connection().run("DROP TRIGGER failure");
  failOn("DELETE ON medias WHEN old.轉帳編號 = '000003'");
  deleteRange("000001", "000004");
  EXPECT_THAT(ui.ok(), Has("broken"));
  EXPECT_EQ(stored("medias", {"轉帳編號", "轉帳人代號", "交易金額"}), generated);
}

TEST_F(Transfers, WithoutThePayrollRightSalariesAreOutOfReachButStillNumbered) {
  const Assignments sent = {{"轉帳日期", station.today()}, {"交易號碼", "0001"}};
  addTransfer("000001", sent);
  addTransfer("000002", sent);
  // Not the plain memo 薪資 but one that begins with it, which must be hidden as well.
  change("medias", field("轉帳編號") == "000002", {{"摘要", "薪資獎金"}});
  add("logfile", {{"交易號碼", "0001"}, {"交易代碼", "MEDIA8"}});
  addTemplate("廠商", "A", "應付帳款");
  addTemplate("員工", "C", "薪資");
  setRight(18, Access::None);
  const auto withoutSalaries = AllOf(Has("應付帳款"), Not(Has("薪資")));

  open("g7媒體查詢");
  ui.clickCell(0, "");
  EXPECT_EQ(ui.rows({"轉帳編號"}), QStringList{"000001"});
  ui.key(Qt::Key_Escape);
  open("g5轉帳設定");
  ui.page("瀏覽");
  EXPECT_EQ(ui.rows({"摘要"}), QStringList{"應付帳款"});
  ui.alt('P');
  EXPECT_THAT(print(), withoutSalaries);

  open("g3轉帳");
  ui.alt('F');
  EXPECT_EQ(ui.text("轉帳編號"), "000001");
  ui.alt('P');
  for (const char* list : {"日報表", "彙總表"}) {
    ui.click(list);
    EXPECT_THAT(print(), withoutSalaries);
  }
  ui.alt('C');
  ui.click("產生固定轉帳資料");
  ui.alt('Y');
  // The range covers the hidden 000002, which must survive. The transfer generated just before got
  // 000003, as numbering counts the salaries that this user cannot see.
  deleteRange("000001", "000002");
  EXPECT_EQ(stored("medias", {"轉帳編號", "摘要"}), (QStringList{"000002|薪資獎金", "000003|應付帳款"}));
}

TEST_F(Transfers, ListsSumByMemoAndBothAccounts) {
  const auto addSent = [&](const char* number, const char* account, const char* memo, const char* kind) {
    addTransfer(
        number,
        {{"轉帳日期", station.today()},
         {"扣款帳號", account},
         {"行庫代號", "8880021"},
         {"摘要", memo},
         {"交易別", kind}});
  };
  addSent("000001", "00150008887", "應付帳款", "入帳");
  addSent("000002", "00120543217", "應付帳款", "入帳");
  addSent("000003", "00150008887", "應付帳款", "入帳");
  addSent("000004", "00150008887", "會費", "扣款");
  // Has no transfer date, so the lists must leave it out.
  addTransfer("000005");
  open("g3轉帳");
  ui.alt('P');
  ui.screenshot("轉帳印表");
  ui.click("日報表");
  EXPECT_THAT(
      print(),
      AllOf(Has("其中入帳 (共 3 筆) 3,000.00"), Has("其中扣款 (共 1 筆) 1,000.00"), Not(Has("000005"))));
  // The summary's total mixes them as well, so it tells them apart by its lines.
  ui.click("彙總表");
  // The summary groups by debited account: 00150008887 has two credits and one debit of 1,000.00
  // each, 4,000.00 together.
  EXPECT_THAT(print(), AllOf(Has("合計 (共 3 筆) 4,000.00"), Has("其中入帳 (共 2 筆) 3,000.00"),
                             Has("其中扣款 (共 1 筆) 1,000.00")));
  ui.fill("摘要", "應付帳款");
  // Moves the focus from the memo to the print button, which decides what the next Alt+P does.
  ui.type("\t");
  ui.alt('P');  // Of the two buttons with this key, the one that has the focus.
  EXPECT_THAT(
      print(), AllOf(Has("00120543217 入帳 1,000.00"), Has("00150008887 入帳 2,000.00"), Not(Has("會費"))));
  // A memo picked for the list changes no transfer, not even the one on screen.
  ui.click("摘要");
  ui.key(Qt::Key_F1);
  EXPECT_EQ(ui.title(), "轉帳摘要");
  ui.key(Qt::Key_Down);
  ui.type("\n");
  EXPECT_EQ(ui.text("摘要") + ui.focused(), "薪資日報表");
  ui.alt('C');
  EXPECT_EQ(texts({"摘要", "交易別"}), "應付帳款|入帳");
  // No question comes up, which shows that the transfer on screen was not touched by the memo
  // picked for the list.
  ui.alt('A');
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_EQ(
      stored("medias", {"摘要"}), (QStringList{"應付帳款", "應付帳款", "應付帳款", "會費", "應付帳款"}));
}

TEST_F(Transfers, MemoCodesAreWrittenAsTheyAreTypedAndEmptyOnesGoAtClosing) {
  open("g4轉帳摘要設定");
  ui.alt('A');
  ui.type("會費\n");
  ui.choose("", "扣款");
  ui.screenshot("轉帳摘要設定");
  ui.clickCell(1, "轉帳摘要");
  ui.alt('D');
  // The memo is shown padded to eight columns, and each Chinese character counts as two.
  EXPECT_EQ(ui.yes(), "確定刪除摘要(薪資    )資料?");
  // Of the codes added here, 租金 is kept even without a kind, while a row with no memo is gone once
  // the screen closes.
  ui.alt('A');
  ui.alt('A');
  ui.type("租金");
  ui.key(Qt::Key_Escape);
  EXPECT_THAT(stored("c_media", {"轉帳摘要", "交易別"}),
              testing::UnorderedElementsAre("會費|扣款", "租金|", "應付帳款|入帳"));
}

TEST_F(Transfers, AMemoCodeChangedElsewhereIsRefusedAndShownAsStored) {
  open("g4轉帳摘要設定");
  // Changes the stored codes behind the open screen, which still holds the old values when the
  // kind is edited.
  change("c_media", {}, {{"轉帳摘要", "別處改的"}});
  ui.clickCell(0, "交易別");
  ui.choose("", "扣款");
  EXPECT_EQ(ui.ok(), "這筆資料已被其他工作站或其他視窗更改或刪除, 本次修改未存檔.");
  // The refused edit also reloads the row, so the user sees the memo from elsewhere and the old
  // kind.
  EXPECT_EQ(ui.rows({"轉帳摘要", "交易別"}).value(0), "別處改的|入帳");
  EXPECT_THAT(stored("c_media", {"交易別"}), Not(Contains("扣款")));
}

}  // namespace
}  // namespace qorin::test
