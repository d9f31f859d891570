#include "billing/rules/bills.h"
#include "billing/rules/handover.h"
#include "billing/rules/lists.h"
#include "billing/trade.h"

namespace qorin::test {
namespace {

using namespace billing;

TEST(Periods, EveryDayLiesInExactlyOneWhateverTheClosingDay) {
  for (int closingDay = 1; closingDay <= 31; ++closingDay) {
    for (int year : {113, 115}) {
      for (Date day = Date::roc(year, 1, 1); day.rocYear() == year; day = day.plusDays(1)) {
        int holders = 0;
        for (int month = 1; month <= 13; ++month) {
          const Period period = periodOf({year + month / 13, (month - 1) % 12 + 1}, closingDay);
          holders += period.first <= day && day <= period.last;
        }
        ASSERT_EQ(holders, 1) << closingDay << " " << day.printed().toStdString();
      }
    }
  }
  EXPECT_EQ(periodOf({89, 8}, 25).first, Date::roc(89, 7, 26));
  EXPECT_EQ(periodOf({115, 2}, 30).first, Date::roc(115, 1, 31));
}

class Bills : public OfficeTest {
 protected:
  Bills() { setUpTrade(*this); }
  void sell(const QString& number, const QString& customer, int month, int day, Decimal amount) {
    addVoucher(*this, sales(), number, customer, Date::roc(115, month, day), amount);
  }
  void pay(const QString& bill, const Name& how, Decimal amount, const Side& side = sales()) {
    addLine(db(), side, bill);
    const Row line = *linesOf(db(), side, bill).last();
    Row paid = line;
    paid.set(how, amount);
    writeLine(db(), side, line, paid);
  }
  QStringList bills() {
    return stored(
        "billsal", {"帳單編號", "客戶編號", "帳單起日", "上期結欠", "本期金額", "本期結欠", "已轉下期"});
  }
};

TEST_F(Bills, CarryOverThroughThreeMonths) {
  sell("1", "C2", 1, 31, 700);
  sell("2", "C1", 1, 25, 1000);
  sell("3", "C1", 1, 26, 500);
  sell("4", "NOBODY", 1, 2, 9);
  sell("5", "C2", 3, 1, 40);
  generate(db(), sales(), 1);
  pay("15010001", "現金", 400);
  generate(db(), sales(), 2);
  pay("15020001", "匯款", 1200);
  generate(db(), sales(), 3);
  EXPECT_EQ(
      bills(),
      (QStringList{
          "15010001|C1|114/12/26|0.00|1,000.00|600.00|✓", "15010002|C2|115/01/01|0.00|700.00|700.00|✓",
          "15020001|C1|115/01/26|600.00|500.00|-100.00|✓", "15020002|C2|115/01/01|700.00|0.00|700.00|✓",
          "15030001|C2|115/03/01|700.00|40.00|740.00|"}));
  EXPECT_EQ(stored("cus", {"結帳日期"}), (QStringList{"25", "31"}));
}

TEST_F(Bills, GeneratedAgainTheyFollowPaymentsAndVouchersSince) {
  sell("1", "C1", 1, 5, 1000);
  sell("2", "C2", 1, 5, 700);
  sell("3", "C1", 2, 5, 500);
  generate(db(), sales(), 1);
  generate(db(), sales(), 2);
  pay("15010001", "現金", 1000);
  sell("4", "C2", 2, 9, 30);
  generate(db(), sales(), 2);
  // The paid balance is gone, and the bill that only carried one has its own period now.
  EXPECT_EQ(bills().mid(2),
            (QStringList{
                "15020001|C1|115/01/26|0.00|500.00|500.00|", "15020002|C2|115/02/01|700.00|30.00|730.00|"}));

  change("out", field("出貨單號") >= "3", {{"出貨日期", Date::roc(115, 9, 1)}});
  pay("15020001", "現金", 1);
  pay("15020001", "現金", 2);
  EXPECT_EQ(generate(db(), sales(), 2), QStringList(2, "帳單編號:15020001應當刪除,但已有收款記錄"));
  EXPECT_EQ(bills().mid(2),
            (QStringList{
                "15020001|C1|115/01/26|0.00|500.00|497.00|", "15020002|C2|115/02/01|700.00|0.00|700.00|"}));
  pay("15010002", "現金", 700);
  generate(db(), sales(), 2);
  EXPECT_EQ(bills().size(), 3);
}

TEST_F(Bills, OneCompanyLeavesTheOthersAlone) {
  sell("1", "C1", 1, 5, 10);
  sell("2", "C1", 1, 5, 20);
  change("out", field("出貨單號") == "2", {{"承辦公司", "02"}});
  generate(db(), sales(), 1, "02");
  generate(colleague()->database(), sales(), 1);
  generate(db(), sales(), 2, "01");
  EXPECT_EQ(stored("billsal", {"帳單編號", "承辦公司", "已轉下期"}),
            (QStringList{"15010001|02|", "15010002|01|✓", "15020001|01|"}));
}

TEST_F(Bills, RunningOutOfNumbersWritesNothing) {
  add("billsal", {{"帳單編號", "15019998"}, {"年度", 115}, {"月份", 1}});
  sell("1", "C1", 1, 5, 10);
  sell("2", "C2", 1, 5, 10);
  EXPECT_THAT(refusalOf([&] { generate(db(), sales(), 1); }), Has("帳單編號"));
  EXPECT_EQ(
      stored("billsal", {"帳單編號"}) + stored("cus", {"結帳日期"}), (QStringList{"15019998", "25", "0"}));
  add("billsal1", {{"帳單編號", "15019998"}, {"項次", "99"}});
  EXPECT_THAT(refusalOf([&] { addLine(db(), sales(), "15019998"); }), Has("99"));
}

TEST_F(Bills, RecomputingKeepsAnotherWorkstationsPayment) {
  sell("1", "C1", 1, 5, 5000);
  generate(db(), sales(), 1);
  const Row asRead = *db().from("billsal").first();
  Row edited = asRead;
  edited.set({{"本期折讓", 500}, {"帳單編號", "RENAMED"}});
  pay("15010001", "現金", 1000);
  recomputeBill(db(), sales(), asRead, edited);
  EXPECT_EQ(stored("billsal", {"收款總額", "本期結欠"}) + stored("billsal1", {"帳單編號"}),
            (QStringList{"1,000.00|3,500.00", "RENAMED"}));
}

TEST_F(Bills, ALineDoesNotClaimAnotherPartnersNoteUnderAReusedSerial) {
  sell("1", "C1", 1, 5, 5000);
  generate(db(), sales(), 1);
  const Row line = add("billsal1", {{"帳單編號", "15010001"}, {"收票序號", "000001"}, {"票號", "AB1"}});
  add("chki", {{"序號", "000001"}, {"票據號碼", "AB2"}, {"付票人代號", "C1"}});
  EXPECT_TRUE(noteOf(db(), sales(), line));
  change("chki", {}, {{"付票人代號", "C2"}});
  EXPECT_FALSE(noteOf(db(), sales(), line));
  EXPECT_EQ(refusalOf([&] { deleteLine(db(), sales(), line); }), "");
}

class HandOver : public Bills {
 protected:
  HandOver() {
    for (const char* supplier : {"S1", "S2", "S3"})
      addVoucher(*this, purchases(), supplier, supplier, Date::roc(115, 8, 1), 3'000'000);
    generate(db(), purchases(), 8);
    for (const char* bill : {"15080001", "15080002", "15080003"})
      pay(bill, "轉帳匯款金額", 2'500'000, purchases());
    pay("15080001", "現金", 5, purchases());
    pay("15080001", "轉帳匯款金額", -100, purchases());
  }
};

TEST_F(HandOver, MakesEachPaymentOnceHoweverOftenItIsAsked) {
  add("rmts", {{"匯款編號", "000120"}});
  change("cfg", {}, {{"不計手續郵電費", true}});
  for (Route route : {Route::Remittance, Route::Transfer}) {
    const RowSet listed = waitingLines(db(), route);
    handOver(colleague()->database(), route, listed);
    handOver(db(), route, listed);
    EXPECT_TRUE(waitingLines(db(), route).isEmpty());
  }
  EXPECT_EQ(
      stored("rmts", {"匯款編號", "收款人戶名", "收款人帳號", "統一編號", "手續費", "郵電費", "總金額",
                      "申請人", "備註"})
          .mid(1),
      QStringList{"000121|青山鋼鐵有限公司|12345678901234|10458575|35.00|5.00|2,500,040.00|"
                  "晴天精密工業股份有限公司|115年8月應付帳款,帳單編號:15080001"});
  EXPECT_EQ(
      stored("medias", {"轉帳編號", "轉帳帳號", "交易金額", "摘要", "交易別"}),
      (QStringList{"000001|00100000041|2,500,000.00|應付帳款|入帳", "000002||2,500,000.00|應付帳款|入帳"}));
}

TEST_F(HandOver, ALineChangedSinceItWasListedStopsThemAll) {
  const RowSet listed = waitingLines(db(), Route::Transfer);
  change("billpay1", field("帳單編號") == "15080003", {{"轉帳匯款金額", 1}});
  EXPECT_THAT(refusalOf([&] { handOver(db(), Route::Transfer, listed); }), Has("15080003"));
  EXPECT_EQ(waitingLines(db(), Route::Transfer).size(), 2);
  EXPECT_FALSE(db().from("medias").exists());
}

TEST_F(Bills, ListsTakeBothEndsOfTheirRangeAndNothingBeyond) {
  for (int day : {25, 26}) sell(QString("1-%1").arg(day), "C1", 1, day, 1);
  for (int day : {25, 26}) sell(QString("2-%1").arg(day), "C1", 2, day, 1);
  generate(db(), sales(), 2);
  EXPECT_EQ(printedRows(statements(db(), sales(), {115, 2}, {}), {"sheetno", "客戶", "分行"}),
            (QStringList{"1-26|大昌|岱沐商業銀行營業部", "2-25|大昌|岱沐商業銀行營業部"}));
  EXPECT_EQ(printedRows(printedVouchers(db(), "1-26", "2-25"), {"totalItem"}),
            (QStringList{"1-26             1", "2-25             1"}));
  pay("15020001", "現金", 1);
  EXPECT_TRUE(settlements(db(), sales(), {{}, station.today()}).isEmpty());
}

}  // namespace
}  // namespace qorin::test
