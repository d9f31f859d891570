/*
 * Follows pay runs through their whole life: generation from the staff table into "salmon",
 * transfer into "medias", overwriting, locking and deletion. A pay record and its transfer are
 * tied by the 轉帳編號 stored on both, and many tests check that this link is neither lost nor
 * mistaken. The first tests call the rules directly; the later ones drive the 薪資發放 screen and
 * compare what it shows with what is stored.
 */
#include "payroll/rules/salarytransfer.h"
#include "payroll/staff.h"

namespace qorin::test {
namespace {

using namespace payroll;

class PayRuns : public PayrollTest {
 protected:
  // Returns the messages about employees who were passed over; an empty list means there was
  // nothing to report, not that something was transferred.
  QStringList transfer(const SalaryTransfer& request) {
    logerror errors;
    transferSalaries(db(), request, station.today(), errors);
    return errors.messages();
  }
  QStringList transfers() { return stored("medias", {"轉帳編號", "轉帳人代號", "交易金額"}); }
  // Empties "medias" behind the rules' back, so pay records keep numbers that new transfers will
  // be given again.
  void dropTransfers() {
    Transaction transaction(db());
    db().from("medias").remove();
    transaction.commit();
  }
};

TEST_F(PayRuns, TakeThoseInServiceAndKeepWhatWasTyped) {
  // The run is for month 11, so being in service on a single day of it is enough: E1 starts on the
  // last day and E4 leaves on the first. E1's net is 30,000 - 700 - 100.
  hire("E1", "月底到職", {{"到職日期", Date::roc(115, 11, 30)}, {"勞保費", 700}, {"固定稅款", 100}});
  hire("E2", "次月到職", {{"到職日期", Date::roc(115, 12, 1)}});
  hire("E3", "上月離職", {{"離職日期", Date::roc(115, 10, 31)}});
  hire("E4", "月初離職", {{"離職日期", Date::roc(115, 11, 1)}});
  hire("E5", "別家公司", {{"公司編號", "02"}});
  generate({november, "01"});
  const Names shown = {"員工代號", "部門", "basic01", "plus01", "實付薪資"};
  EXPECT_THAT(stored("salmon", shown), ElementsAre("E1|01|30,000|0|29,200", "E4|01|30,000|0|30,000"));

  change("salmon", employee("E1"), {{"plus01", 1000}});
  change("emp", {}, {{"basic01", 40000}, {"現任部門", "02"}});
  // With false, amounts already on a record stay, while department and totals are brought up to
  // date: 30,000 + 1,000 - 700 - 100 - 50 of tax = 30,150. E5, who had no record yet, gets one
  // with no pay on it.
  generate({november, "", false});
  EXPECT_THAT(stored("salmon", shown),
              ElementsAre("E1|02|30,000|1,000|30,150", "E4|02|30,000|0|30,000", "E5|02|0|0|0"));
  logerror errors;
  // Without the false, basic pay is fetched afresh from the staff table, yet the typed plus01 of
  // 1,000 survives.
  generateRun(colleague()->database(), {november}, readSlots(db()), errors);
  EXPECT_THAT(stored("salmon", shown),
              ElementsAre("E1|02|40,000|1,000|40,150", "E4|02|40,000|0|40,000", "E5|02|40,000|0|40,000"));
}

TEST_F(PayRuns, AGenerationListsEveryAmountTooWideAndWritesNothing) {
  hire("E1", "甲");
  // E2's fixed pay comes to 1,029,999. E3's net comes to -100,000, refused although it has only
  // six digits. E1 would fit, but is not written either.
  hire("E2", "乙", {{"basic02", 999999}});
  hire("E3", "丙", {{"basic01", 0}, {"固定稅款", 100000}});
  EXPECT_THAT(generate({november}), ElementsAre(Has("E2 的「固定薪資」"), Has("E3 的「實付薪資」")));
  EXPECT_FALSE(db().from("salmon").exists());
}

TEST_F(PayRuns, AreTransferredOnceInCodeOrderToHomeAccountsOnly) {
  hire("E3", "丙", {{"付款行庫", "8880010"}});
  hire("E1", "甲");
  hire("E2", "乙", {{"現任部門", "02"}});
  hire("E4", "他行", {{"付款行庫", "8810017"}});
  hire("E5", "無帳號", {{"薪資帳號", ""}});
  hire("E6", "無薪", {{"basic01", 0}});
  // Numbering goes on from the highest one present, so the first salary gets 000121.
  add("medias", {{"轉帳編號", "000120"}});
  generate({november});
  EXPECT_THAT(transfer({november, "02"}), ElementsAre());
  // Only the account at another bank is reported; E5 without an account and E6 without pay are
  // passed over silently.
  EXPECT_THAT(transfer({november, "01", "01"}), ElementsAre("員工 E4 他行 的薪資帳戶不在岱沐商銀，未轉帳"));
  logerror errors;
  transferSalaries(colleague()->database(), {november}, station.today(), errors);
  // E1 and E3 got 121 and 122 in the call for department 01. The call for everyone leaves those
  // alone and gives E2 the next number, 123.
  EXPECT_THAT(stored("salmon", {"轉帳編號"}), ElementsAre("000121", "000123", "000122", "", "", ""));
  EXPECT_EQ(db().from("medias").count(), 4);
  EXPECT_EQ(stored("medias", {"轉帳日期", "轉帳人類別", "轉帳人代號", "統一編號", "轉帳帳號", "交易金額",
                              "轉帳戶名", "摘要", "交易別"})[1],
            "115/12/26|員工|E1|A123456789|00110000010|30,000.00|甲|薪資|入帳");
}

TEST_F(PayRuns, OverwritingReachesOnlyUnsentTransfers) {
  for (const char* code : {"E1", "E2", "E3"}) hire(code, "某");
  generate({november});
  transfer({november});
  change("medias", field("轉帳人代號") == "E2", {{"已存入磁片", true}});
  change("salmon", {}, {{"實付薪資", 31000}});
  change("salmon", employee("E3"), {{"實付薪資", 0}});
  // With overwriting off, records that already have a transfer cause no write at all, though their
  // net pay has changed.
  EXPECT_FALSE(writes([&] { transfer({.run = november, .overwritedata = false}); }));
  // E1 takes the new 31,000. E2 is already on disk and stays at 30,000 without a message. E3 has
  // no pay left to send, so its old transfer is kept and reported.
  EXPECT_THAT(transfer({november}), ElementsAre(Has("E3 某 的轉帳 000003 未更新")));
  EXPECT_THAT(transfers(), ElementsAre("000001|E1|31,000.00", "000002|E2|30,000.00", "000003|E3|30,000.00"));
  // Deleting the run takes its transfers along, including E2's, which was already marked as saved
  // to disk.
  deleteRun(db(), november);
  EXPECT_THAT(transfers(), ElementsAre());
}

TEST_F(PayRuns, AnOverwrittenTransferTakesTheNewNetPayAndTheDayItWasRedone) {
  hire("E1", "甲", {{"勞保費", 700}});
  // E2's net is 10 - 700 = -690 at first, so no transfer is made until the 2,000 is added: 10 +
  // 2,000 - 700 - 100 of tax = 1,210.
  hire("E2", "乙", {{"basic01", 10}, {"勞保費", 700}});
  generate({november});
  transfer({november});
  change("salmon", employee("E1"), {{"minus01", 1234}});
  change("salmon", employee("E2"), {{"plus01", 2000}});
  generate({november, "", false});
  logerror errors;
  transferSalaries(db(), {november}, Date::roc(116, 1, 5), errors);
  // E1: 30,000 - 1,234 - 700, and the leave taken off the taxable pay gives back 61 of tax at 5 %.
  EXPECT_THAT(stored("medias", {"轉帳編號", "轉帳日期", "轉帳人代號", "交易金額"}),
              ElementsAre("000001|116/01/05|E1|28,127.00", "000002|116/01/05|E2|1,210.00"));
  EXPECT_THAT(stored("salmon", {"轉帳編號"}), ElementsAre("000001", "000002"));
}

TEST_F(PayRuns, NeverTouchATransferThatOnlyInheritedTheirNumber) {
  hire("E1", "甲");
  hire("E2", "乙");
  generate({november});
  transfer({november});
  dropTransfers();
  change("emp", {}, {{"basic01", 45000}});
  change("emp", employee("E2"), {{"離職日期", Date::roc(115, 11, 30)}});
  // Only E1 is left in December, and with "medias" empty his transfer is numbered 000001 again,
  // the number his November record still bears.
  generate({december});
  transfer({december});
  // This entry matches E2's November record in both number and code; only the other columns, such
  // as the payee type, tell them apart.
  add("medias",
      {{"轉帳編號", "000002"},
       {"轉帳人類別", "廠商"},
       {"轉帳人代號", "E2"},
       {"摘要", "應付帳款"},
       {"交易金額", 7}});
  const QStringList others = {"000001|E1|45,000.00", "000002|E2|7.00"};

  transfer({november});
  EXPECT_EQ(transfers(), others);
  deleteRun(db(), november);
  EXPECT_EQ(transfers(), others);
  // The one pay record left is E1's for December, which really owns 000001, so this time the
  // transfer goes with it.
  deleteRecord(db(), *db().from("salmon").first());
  EXPECT_THAT(transfers(), ElementsAre("000002|E2|7.00"));
}

TEST_F(PayRuns, ATransferOrDeletionThatFailsHalfwayLeavesNothing) {
  hire("E1", "甲");
  generate({november});
  // The trigger lets the transfer be entered in "medias" and breaks the write to the pay record,
  // so the empty list below proves that both belong to one transaction.
  db().connection().run(
      "CREATE TEMP TRIGGER broken BEFORE UPDATE ON salmon BEGIN SELECT raise(ABORT, 'x'); END");
  EXPECT_ANY_THROW(transfer({november}));
  EXPECT_THAT(transfers(), ElementsAre());
  // The trigger must go before the next transfer, which also has to update the pay record.
  db().connection().run("DROP TRIGGER broken");
  transfer({november});
  db().connection().run(
      "CREATE TEMP TRIGGER broken BEFORE DELETE ON salmon BEGIN SELECT raise(ABORT, 'x'); END");
  EXPECT_ANY_THROW(deleteRun(db(), november));
  EXPECT_EQ(transfers().size(), 1);
}

TEST_F(PayRuns, TheScreenOpensOnTheLatestRunAndSearchesWithinIt) {
  hire("E1", "王小明");
  hire("E2", "王大年");
  generate({november});
  generate({december});
  // Hired after both runs, E3 is on the staff but has no pay record, so the name search further
  // down finds nothing and E2 stays on view.
  hire("E3", "李新");
  EXPECT_FALSE(writes([&] { open("h4薪資發放"); }));
  EXPECT_EQ(ui.text("月份") + ui.text("員工代號"), "12E1");
  EXPECT_FALSE(ui.isEnabled("保留"));
  ui.fill("月份", "11");
  ui.fill("員工代號", "e2");
  EXPECT_EQ(ui.text("月份") + ui.text("姓名"), "11王大年");
  ui.alt('Z');
  ui.type("李\n");
  EXPECT_EQ(ui.ok(), "無此薪資資料");
  EXPECT_EQ(ui.focused() + ui.text("員工代號"), "員工代號E2");
  // A month alone does not move to another record; once the search is left, the box returns to the
  // 11 of the record on view.
  ui.fill("月份", "12");
  ui.click("獎金");
  EXPECT_EQ(ui.text("月份"), "11");

  ui.click("立即寫檔");
  ui.fill("獎金", "1000");
  // 30,000 + 1,000 less 5 % tax on the 1,000.
  EXPECT_EQ(ui.text("實付薪資"), "30,950");
  ui.fill("員工代號", "E2");
  EXPECT_EQ(ui.text("實付薪資"), "30,000");
  ui.page("薪資瀏覽");
  ui.screenshot("薪資發放-瀏覽");
  // Rows count from 0, so row 2 follows the two November records.
  ui.clickCell(2, "姓名");
  EXPECT_EQ(ui.text("月份") + ui.text("員工代號"), "12E1");
}

TEST_F(PayRuns, SettingsRecomputeAtOnceAndATotalTooWideIsNeverStored) {
  hire("E1", "甲");
  generate({december});
  open("h4薪資發放");
  ui.fill("加班費", "2000");
  ui.fill("非固定薪資稅率", "0.06");
  EXPECT_THAT(stored("salmon", {"所得稅"}), ElementsAre("120"));
  ui.click("加班費免稅");
  EXPECT_THAT(stored("salmon", {"所得稅", "免稅薪資"}), ElementsAre("0|2,000"));
  // With the 2,000 of overtime the gross would be 1,001,999. The entry is refused, focus goes back
  // to the field and the stored 30,000 stays.
  ui.fill("本薪", "999999");
  EXPECT_THAT(ui.ok(), Has("E1 的「應領總額」"));
  EXPECT_EQ(ui.focused(), "本薪");
  EXPECT_THAT(stored("salmon", {"basic01"}), ElementsAre("30,000"));

  // Changes the record while the screen still holds the earlier version. The next entry is then
  // rejected, and the screen shows the stored 500 and 30,000 instead of the typed 31,000.
  change("salmon", {}, {{"plus01", 500}});
  ui.type("31000\n");
  EXPECT_THAT(ui.ok(), Has("其他工作站"));
  EXPECT_EQ(ui.text("獎金") + ui.text("本薪"), "50030,000");
}

TEST_F(PayRuns, ATypedNonFixedTaxStandsOnlyWhileTheRateIsZero) {
  hire("E1", "甲", {{"固定稅款", 1000}});
  hire("E2", "乙");
  generate({december});
  open("h4薪資發放");
  ui.fill("非固定薪資稅率", "0");
  ui.fill("獎金", "5000");
  ui.fill("非固定稅額", "123");
  // Going to E2 and back reloads E1, which shows that the typed 123 was stored and not just
  // displayed.
  ui.fill("員工代號", "E2");
  ui.fill("員工代號", "E1");
  EXPECT_EQ(ui.text("所得稅") + u' ' + ui.text("實付薪資"), "1,123 33,877");
  ui.fill("非固定薪資稅率", "0.07");
  // The rate replaces the typed 123 with 5,000 * 0.07 = 350, on top of the fixed 1,000.
  EXPECT_EQ(
      ui.text("非固定稅額") + u' ' + ui.text("所得稅") + u' ' + ui.text("實付薪資"), "350 1,350 33,650");
  EXPECT_THAT(stored("salmon", {"非固定薪資", "所得稅"}), ElementsAre("5,000|1,350", "0|0"));
}

TEST_F(PayRuns, AReadOnlyUserSeesTotalsThatAreNeverWritten) {
  hire("E1", "甲", {{"自動計算", true}, {"薪別", "月薪"}});
  generate({december});
  // Written past the rules, these leave the stored totals out of date. The screen must show 31,001
  // without saving it.
  change("salmon", {}, {{"plus01", 1000}, {"plus06", 1}});
  for (int right : {17, 18, 19}) setRight(right, Access::ReadOnly);
  EXPECT_FALSE(writes([&] {
    open("h4薪資發放");
    EXPECT_EQ(ui.text("應領總額"), "31,001");
    for (const char* control :
         {"新增", "刪除", "薪資轉帳", "資料鎖定", "本薪", "加班費免稅", "非固定薪資稅率"})
      EXPECT_FALSE(ui.isEnabled(control)) << control;
    ui.alt('X');
    open("h2薪資基本資料");
    EXPECT_TRUE(ui.isPageEnabled("瀏覽"));
    ui.alt('X');
    open("h8所得扣繳憑單");
    EXPECT_FALSE(ui.isEnabled("資料產生") || ui.isEnabled("媒體申報"));
    open("h5薪資科目");
    EXPECT_FALSE(ui.isEnabled("插入科目") || ui.isEnabled("刪除科目"));
    // For a user with full rights, closing this screen settles the slots and writes; here it must
    // not.
    ui.click("關閉");
  }));
}

// With no figure to turn to, a read-only user's search boxes must still come back to the record shown.
TEST_F(PayRuns, ShowTheKeyOfTheRecordOnViewOnceTheSearchIsLeft) {
  hire("E1", "甲");
  generate({december});
  setRight(18, Access::ReadOnly);
  open("h4薪資發放");
  // Year and month are typed but no employee code, so the search is left unfinished when the page
  // changes.
  ui.type("114\t11");
  ui.page("薪資瀏覽");
  ui.screenshot("薪資發放-唯讀");
  EXPECT_EQ(ui.text("年度") + ui.text("月份"), "11512");
  ui.fill("月份", "11");
  ui.click("印表");
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.text("月份"), "12");
}

TEST_F(PayRuns, AreLockedAndDeletedFromTheScreen) {
  hire("E1", "甲");
  hire("E2", "乙", {{"公司編號", "02"}});
  hire("E3", "丙");
  generate({{{115, 8}}});
  generate({{{115, 8}, "2"}});
  open("h4薪資發放");
  ui.alt('K');
  ui.screenshot("資料鎖定");
  ui.alt('L');
  // Three of the six records: the lock covers the run on view across both companies, but not the
  // month's first run.
  EXPECT_EQ(db().from("salmon").where(field("資料鎖定").isSet() && field("發薪序次") == "2").count(), 3);
  ui.alt('L');
  ui.alt('D');
  ui.screenshot("月薪刪除");
  ui.alt('Y');
  EXPECT_EQ(ui.text("發薪次") + ui.text("員工代號"), "2E2");
  ui.alt('D');
  ui.click("刪除本月本次發薪全部資料");
  ui.alt('Y');
  EXPECT_EQ(ui.yes(), "確定刪除 115年 8月第2次發薪的所有資料?");
  // With the second run gone, the view falls back to the last record of the first.
  EXPECT_EQ(ui.text("發薪次") + ui.text("員工代號"), "1E3");
  EXPECT_EQ(db().from("salmon").count(), 3);
}

}  // namespace
}  // namespace qorin::test
