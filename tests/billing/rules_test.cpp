/*
 * Checks the billing rules from the bottom up: closing periods, voucher tax and line amounts as
 * plain calculations, then bills, settlement lines, hand-over to the bank and printed lists
 * against a test database. Most database tests follow one path: vouchers are stored, bills are
 * generated for a month, lines are paid, and generating again or handing over must agree with what
 * is stored by then. Sales and purchases run through the same functions, told apart by a Side that
 * names the tables and columns. Results are compared as rows joined with bars, so order and number
 * format count too.
 */
#include "billing/rules/bills.h"
#include "billing/rules/handover.h"
#include "billing/rules/lists.h"
#include "billing/rules/vouchers.h"
#include "billing/trade.h"

namespace qorin::test {
namespace {

using namespace billing;

// Catches gaps, where a day has no holder, and overlaps, where it has two.
TEST(Periods, EveryDayLiesInExactlyOneWhateverTheClosingDay) {
  for (int closingDay = 1; closingDay <= 31; ++closingDay) {
    // 113 is a leap year and 115 is not, so February ends both on the 29th and on the 28th.
    for (int year : {113, 115}) {
      for (Date day = Date::roc(year, 1, 1); day.rocYear() == year; day = day.plusDays(1)) {
        int holders = 0;
        // Month 13 turns into January of the next year. It is needed because days after December's
        // closing day belong there: with closing day 25, 12/26 is in the next January's period.
        for (int month = 1; month <= 13; ++month) {
          const Period period = periodOf({year + month / 13, (month - 1) % 12 + 1}, closingDay);
          holders += period.first <= day && day <= period.last;
        }
        ASSERT_EQ(holders, 1) << closingDay << " " << day.printed().toStdString();
      }
    }
  }
  EXPECT_EQ(periodOf({89, 8}, 25).first, Date::roc(89, 7, 26));
  // January closed on the 30th, so February's bill takes the 31st along.
  EXPECT_EQ(periodOf({115, 2}, 30).first, Date::roc(115, 1, 31));
}

TEST(Periods, EndOnTheClosingDayOrTheMonthsLast) {
  struct Case {
    int year, month, closingDay;
    Date first, last;
  };
  // A period ends on the closing day or, in a shorter month, on its last day, and starts the day
  // after the previous one ended. With closing day 30, February 115 ends on the 28th, so March
  // starts on the 1st and not on the 31st.
  const Case cases[] = {
      {89, 8, 25, Date::roc(89, 7, 26), Date::roc(89, 8, 25)},
      {89, 2, 31, Date::roc(89, 2, 1), Date::roc(89, 2, 29)},
      {115, 1, 30, Date::roc(114, 12, 31), Date::roc(115, 1, 30)},
      {115, 2, 30, Date::roc(115, 1, 31), Date::roc(115, 2, 28)},
      {115, 3, 30, Date::roc(115, 3, 1), Date::roc(115, 3, 30)},
      {115, 4, 30, Date::roc(115, 3, 31), Date::roc(115, 4, 30)},
      {115, 2, 29, Date::roc(115, 1, 30), Date::roc(115, 2, 28)},
      {113, 2, 29, Date::roc(113, 1, 30), Date::roc(113, 2, 29)},
      {113, 3, 29, Date::roc(113, 3, 1), Date::roc(113, 3, 29)},
      {115, 4, 31, Date::roc(115, 4, 1), Date::roc(115, 4, 30)},
      {100, 1, 31, Date::roc(100, 1, 1), Date::roc(100, 1, 31)},
      {115, 1, 1, Date::roc(114, 12, 2), Date::roc(115, 1, 1)},
  };
  for (const Case& c : cases) {
    const Period period = periodOf({c.year, c.month}, c.closingDay);
    EXPECT_EQ(period.first, c.first) << c.year << "/" << c.month << " " << c.closingDay;
    EXPECT_EQ(period.last, c.last) << c.year << "/" << c.month << " " << c.closingDay;
  }
}

TEST(Vouchers, TaxIsOnTheTotalBeforeTheDiscountAndHalvesGoAwayFromZero) {
  struct Case {
    const Side* side;
    Decimal total, discount, advance;
    int kind;
    const char* expected;  // tax|due|open
  };
  // Tax is 5% of the total for kind 1 and nought for kinds 2 and 3. 1010 gives 50.5 and so 51,
  // 1009 gives 50.45 and so 50, and -1010 gives -51. Due is total plus tax less discount, and open
  // is due less the advance: 10000 + 500 - 1000 = 9500, then 7500.
  const Case cases[] = {
      {&sales(), 1010, 0, 0, 1, "51|1061|1061"},
      {&sales(), 1009, 0, 0, 1, "50|1059|1059"},
      {&sales(), 10000, 1000, 2000, 1, "500|9500|7500"},
      {&sales(), 10000, 1000, 2000, 2, "0|9000|7000"},
      {&purchases(), 10000, 1000, 2000, 3, "0|9000|7000"},
      {&purchases(), 30, 0, 0, 1, "2|32|32"},
      {&purchases(), 29, 0, 0, 1, "1|30|30"},
      {&sales(), -1010, 0, 0, 1, "-51|-1061|-1061"},
      {&sales(), 0, 500, 600, 1, "0|-500|-1100"},
  };
  for (const Case& c : cases) {
    // The row lives in memory alone; calc writes tax, due and open back into it.
    Row voucher(
        schema::table(c.side->vouchers),
        {{"合計金額", c.total},
         {"折讓金額", c.discount},
         {c.side->advance, c.advance},
         {"稅額型態", c.kind}});
    calc(*c.side, voucher);
    EXPECT_EQ(QStringList({voucher.number("營業稅").toString(), voucher.number(c.side->due).toString(),
                           voucher.number(c.side->open).toString()})
                  .join(u'|'),
              c.expected)
        << c.total.toString().toStdString() << " " << c.kind;
  }
}

TEST(Vouchers, ALineIsQuantityTimesPriceInWholeUnitsBelowTenMillion) {
  struct Case {
    Decimal quantity, price;
    std::optional<Decimal> amount;
  };
  // The limit is tested before rounding and only upwards: 3 × 3,333,333.33 is 9,999,999.99, which
  // passes and becomes 10,000,000, while exactly 10,000,000 gives no amount. -15,000,000 passes.
  // Halves go away from zero, so -0.5 becomes -1.
  const Case cases[] = {
      {5, 2'000'000, std::nullopt},
      {1, 10'000'000, std::nullopt},
      {2.5_d, 20.25_d, 51},
      {0.5_d, 1, 1},
      {-0.5_d, 1, -1},
      {-3, 5'000'000, -15'000'000},
      {3, 3'333'333.33_d, 10'000'000},
      {0, 99'999'999.99_d, 0},
  };
  for (const Case& c : cases) {
    const Row line(schema::table("out1"), {{"數量", c.quantity}, {"單價", c.price}});
    EXPECT_EQ(lineAmount(line), c.amount)
        << c.quantity.toString(2).toStdString() << " x " << c.price.toString(2).toStdString();
  }
}

// Gives the tests short ways to sell, pay and read bills back. Voucher dates are in year 115, and
// bill numbers read as two digits of the year, two of the month and four of a serial, as in
// 15010001.
class Bills : public OfficeTest {
 protected:
  Bills() { setUpTrade(*this); }
  void sell(const QString& number, const QString& customer, int month, int day, Decimal amount) {
    addVoucher(*this, sales(), number, customer, Date::roc(115, month, day), amount);
  }
  // Adds a blank line to the bill, then writes it again with the amount in the column named by
  // how, so that writeLine gets the line both before and after. It relies on the new line being
  // the last one of the bill.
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

// Customer C1 closes on the 25th and C2 at the end of the month, so the sale of 1/26 falls into
// C1's February.
TEST_F(Bills, CarryOverThroughThreeMonths) {
  sell("1", "C2", 1, 31, 700);
  sell("2", "C1", 1, 25, 1000);
  sell("3", "C1", 1, 26, 500);
  // A voucher of a customer who is not on file gets no bill.
  sell("4", "NOBODY", 1, 2, 9);
  sell("5", "C2", 3, 1, 40);
  generate(db(), sales(), 1);
  pay("15010001", "現金", 400);
  generate(db(), sales(), 2);
  pay("15020001", "匯款", 1200);
  generate(db(), sales(), 3);
  // C1's 600 left from January plus 500 less the 1200 paid gives -100, which is not carried, so C1
  // has no March bill although the February one is marked as carried. C2's February bill has no
  // sales of its own and keeps the start of January; in March new sales give it its own period.
  EXPECT_EQ(
      bills(),
      (QStringList{
          "15010001|C1|114/12/26|0.00|1,000.00|600.00|✓", "15010002|C2|115/01/01|0.00|700.00|700.00|✓",
          "15020001|C1|115/01/26|600.00|500.00|-100.00|✓", "15020002|C2|115/01/01|700.00|0.00|700.00|✓",
          "15030001|C2|115/03/01|700.00|40.00|740.00|"}));
  // Generating also writes the closing day back: C2's was 0 before, as the test on running out of
  // numbers shows.
  EXPECT_EQ(stored("cus", {"結帳日期"}), (QStringList{"25", "31"}));
}

// A month can be generated again at any time; its bills keep their numbers but take fresh balances
// and vouchers.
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

  // Moves the vouchers numbered 3 and 4 to September, which leaves February without sales.
  change("out", field("出貨單號") >= "3", {{"出貨日期", Date::roc(115, 9, 1)}});
  pay("15020001", "現金", 1);
  pay("15020001", "現金", 2);
  // With no sales and nothing carried, the bill ought to go, but its payments keep it. The message
  // comes twice, with two payment lines on the bill, and the bill stays at 500 - 3 = 497.
  EXPECT_EQ(generate(db(), sales(), 2), QStringList(2, "帳單編號:15020001應當刪除,但已有收款記錄"));
  EXPECT_EQ(bills().mid(2),
            (QStringList{
                "15020001|C1|115/01/26|0.00|500.00|497.00|", "15020002|C2|115/02/01|700.00|0.00|700.00|"}));
  // Once C2's January is paid, its February bill has neither sales nor a balance nor payments, so
  // it is deleted. The two January bills and 15020001 remain.
  pay("15010002", "現金", 700);
  generate(db(), sales(), 2);
  EXPECT_EQ(bills().size(), 3);
}

// One customer buys from two companies in the same month and gets a bill from each.
TEST_F(Bills, OneCompanyLeavesTheOthersAlone) {
  sell("1", "C1", 1, 5, 10);
  sell("2", "C1", 1, 5, 20);
  change("out", field("出貨單號") == "2", {{"承辦公司", "02"}});
  generate(db(), sales(), 1, "02");
  generate(colleague()->database(), sales(), 1);
  // Limited to company 01, so 02's January bill is neither carried nor marked.
  generate(db(), sales(), 2, "01");
  EXPECT_EQ(stored("billsal", {"帳單編號", "承辦公司", "已轉下期"}),
            (QStringList{"15010001|02|", "15010002|01|✓", "15020001|01|"}));
}

TEST_F(Bills, RunningOutOfNumbersWritesNothing) {
  // Leaves one free number, 15019999, for two customers who both need a bill.
  add("billsal", {{"帳單編號", "15019998"}, {"年度", 115}, {"月份", 1}});
  sell("1", "C1", 1, 5, 10);
  sell("2", "C2", 1, 5, 10);
  EXPECT_THAT(refusalOf([&] { generate(db(), sales(), 1); }), Has("帳單編號"));
  // The first bill would have had a number, yet it is not stored either, and C2's closing day is
  // still 0: the run is undone as a whole.
  EXPECT_EQ(
      stored("billsal", {"帳單編號"}) + stored("cus", {"結帳日期"}), (QStringList{"15019998", "25", "0"}));
  // Line numbers have two digits, so after 99 there is no next one.
  add("billsal1", {{"帳單編號", "15019998"}, {"項次", "99"}});
  EXPECT_THAT(refusalOf([&] { addLine(db(), sales(), "15019998"); }), Has("99"));
}

TEST_F(Bills, RecomputingKeepsAnotherWorkstationsPayment) {
  sell("1", "C1", 1, 5, 5000);
  generate(db(), sales(), 1);
  // Read before the payment, so this copy still says that nothing was paid.
  const Row asRead = *db().from("billsal").first();
  Row edited = asRead;
  edited.set({{"本期折讓", 500}, {"帳單編號", "RENAMED"}});
  pay("15010001", "現金", 1000);
  // The sums come from the lines stored now, not from the outdated copy: 5000 - 500 - 1000 = 3500.
  // Had the copy counted, the 1000 would be lost. The line also follows its bill to the new
  // number.
  recomputeBill(db(), sales(), asRead, edited);
  EXPECT_EQ(stored("billsal", {"收款總額", "本期結欠"}) + stored("billsal1", {"帳單編號"}),
            (QStringList{"1,000.00|3,500.00", "RENAMED"}));
}

TEST_F(Bills, ALineDoesNotClaimAnotherPartnersNoteUnderAReusedSerial) {
  sell("1", "C1", 1, 5, 5000);
  generate(db(), sales(), 1);
  const Row line = add("billsal1", {{"帳單編號", "15010001"}, {"收票序號", "000001"}, {"票號", "AB1"}});
  add("chki", {{"序號", "000001"}, {"票據號碼", "AB2"}, {"付票人代號", "C1"}});
  // The same serial and the same partner are enough, even though the line says AB1 and the note
  // AB2.
  EXPECT_TRUE(noteOf(db(), sales(), line));
  change("chki", {}, {{"付票人代號", "C2"}});
  // Now the serial belongs to a note of another customer, so the line has no note and can be
  // deleted without a refusal.
  EXPECT_FALSE(noteOf(db(), sales(), line));
  EXPECT_EQ(refusalOf([&] { deleteLine(db(), sales(), line); }), "");
}

TEST_F(Bills, TheYearTurnsAndTheHundredthYearNumbersFromNought) {
  addVoucher(*this, sales(), "1", "C1", Date::roc(99, 12, 25), 100);
  addVoucher(*this, sales(), "2", "C1", Date::roc(99, 12, 26), 50);
  addVoucher(*this, sales(), "3", "C2", Date::roc(99, 12, 31), 300);
  logerror kept;
  // Calls generateBills itself with year and month, since the periods here lie in years 99 and
  // 100.
  generateBills(db(), sales(), {99, 12, {}}, kept);
  generateBills(db(), sales(), {100, 1, {}}, kept);
  // Year 100 gives the prefix 00, so its bills sort before those of 99. C2's January bill carries
  // a balance alone and keeps December's dates, while its year and month move on.
  EXPECT_EQ(
      stored("billsal", {"帳單編號", "年度", "月份", "客戶編號", "帳單起日", "帳單迄日", "上期結欠",
                         "本期金額", "本期合計", "本期結欠", "已轉下期"}),
      (QStringList{"00010001|100|1|C1|99/12/26|100/01/25|100.00|50.00|150.00|150.00|",
                   "00010002|100|1|C2|99/12/01|99/12/31|300.00|0.00|300.00|300.00|",
                   "99120001|99|12|C1|99/11/26|99/12/25|0.00|100.00|100.00|100.00|✓",
                   "99120002|99|12|C2|99/12/01|99/12/31|0.00|300.00|300.00|300.00|✓"}));
  EXPECT_TRUE(kept.messages().isEmpty());
}

TEST_F(Bills, OpenAmountsAreSummedWhateverTheirSignAndOnlyDebtsAreCarried) {
  sell("1", "C1", 3, 1, 0);
  sell("2", "C2", 3, 5, -200);
  sell("3", "C2", 3, 6, 100);
  sell("4", "C1", 3, 20, 800);
  // The zero voucher and the negative one count like the rest: C1 has 0 + 800, C2 has -200 + 100.
  generate(db(), sales(), 3);
  change("billsal", field("客戶編號") == "C1", {{"本期折讓", 300}});
  pay("15030001", "現金", 200);
  pay("15030001", "匯款", 350);
  generate(db(), sales(), 3);
  EXPECT_EQ(
      stored("billsal", {"帳單編號", "本期金額", "本期合計", "本期折讓", "收款總額", "本期結欠"}),
      (QStringList{
          "15030001|800.00|800.00|300.00|550.00|-50.00", "15030002|-100.00|-100.00|0.00|0.00|-100.00"}));
  // Balances of -50 and -100 are not debts, so April gets no bills. Both March bills are marked as
  // carried all the same.
  generate(db(), sales(), 4);
  EXPECT_EQ(stored("billsal", {"帳單編號", "已轉下期"}), (QStringList{"15030001|✓", "15030002|✓"}));
}

TEST_F(Bills, ABillsSumsAreItsLinesAndMayGoBelowNought) {
  struct Case {
    Decimal cash, bank, note;
    const char* expected;  // cash|notes|bank|settled|balance
  };
  const Case cases[] = {
      {1000, 0, 0, "1,000.00|0.00|0.00|1,000.00|3,500.00"},
      {100, 200, 300.5_d, "100.00|300.50|200.00|600.50|3,899.50"},
      {6000, 0, 0, "6,000.00|0.00|0.00|6,000.00|-1,500.00"},
      {-100, 0, 0, "-100.00|0.00|0.00|-100.00|4,600.00"},
  };
  // The same cases run on both sides. Both bills are numbered 15050001, but they stand in
  // different tables.
  for (const Side* side : {&sales(), &purchases()}) {
    addVoucher(*this, *side, "V", side->isSales ? "C1" : "S1", Date::roc(115, 5, 1), 5000);
    generate(db(), *side, 5);
    // The bill starts at 5000 - 500 = 4500, and each case takes its payments from that: 100 + 200
    // + 300.5 leaves 3,899.50.
    change(side->bills, {}, {{"本期折讓", 500}});
    for (const Case& c : cases) {
      addLine(db(), *side, "15050001");
      const Row line = *linesOf(db(), *side, "15050001").last();
      Row paid = line;
      paid.set({{"現金", c.cash}, {side->lineBankAmount, c.bank}, {"票面金額", c.note}});
      writeLine(db(), *side, line, paid);
      EXPECT_EQ(
          stored(side->bills, {side->cashSum, side->noteSum, side->bankSum, side->settledSum, "本期結欠"}),
          QStringList{c.expected});
      // Removing the line brings the sums back, so the next case starts from 4,500 again.
      deleteLine(db(), *side, paid);
    }
    EXPECT_EQ(stored(side->bills, {side->settledSum, "本期結欠"}), QStringList{"0.00|4,500.00"});
  }
}

// Prepares three payables of 2,500,000 each: the one for S1 goes out by remittance, those for S2
// and S3 by transfer.
class HandOver : public Bills {
 protected:
  HandOver() {
    for (const char* supplier : {"S1", "S2", "S3"})
      addVoucher(*this, purchases(), supplier, supplier, Date::roc(115, 8, 1), 3'000'000);
    generate(db(), purchases(), 8);
    for (const char* bill : {"15080001", "15080002", "15080003"})
      pay(bill, "轉帳匯款金額", 2'500'000, purchases());
    // Neither a cash payment nor a negative bank amount may be handed over, so no result below
    // shows these two lines.
    pay("15080001", "現金", 5, purchases());
    pay("15080001", "轉帳匯款金額", -100, purchases());
  }
};

TEST_F(HandOver, MakesEachPaymentOnceHoweverOftenItIsAsked) {
  add("rmts", {{"匯款編號", "000120"}});
  change("cfg", {}, {{"不計手續郵電費", true}});
  for (Route route : {Route::Remittance, Route::Transfer}) {
    // Listed once and then handed over twice, as when two people act on the same list. The second
    // call must find the lines taken and write nothing more.
    const RowSet listed = waitingLines(db(), route);
    handOver(colleague()->database(), route, listed);
    handOver(db(), route, listed);
    EXPECT_TRUE(waitingLines(db(), route).isEmpty());
  }
  // mid(1) skips the seeded 000120; the new remittance goes on from it with 000121. Its fees are
  // added on top: 2,500,000 + 35 + 5 = 2,500,040.
  EXPECT_EQ(
      stored("rmts", {"匯款編號", "收款人戶名", "收款人帳號", "統一編號", "手續費", "郵電費", "總金額",
                      "申請人", "備註"})
          .mid(1),
      QStringList{"000121|青山鋼鐵有限公司|12345678901234|10458575|35.00|5.00|2,500,040.00|"
                  "晴天精密工業股份有限公司|115年8月應付帳款,帳單編號:15080001"});
  // The second payee has no account number on file, and the transfer is still written with the
  // field blank.
  EXPECT_EQ(
      stored("medias", {"轉帳編號", "轉帳帳號", "交易金額", "摘要", "交易別"}),
      (QStringList{"000001|00100000041|2,500,000.00|應付帳款|入帳", "000002||2,500,000.00|應付帳款|入帳"}));
}

TEST_F(HandOver, ALineChangedSinceItWasListedStopsThemAll) {
  const RowSet listed = waitingLines(db(), Route::Transfer);
  // Changes an amount after the list was read, so what was listed no longer matches what is
  // stored.
  change("billpay1", field("帳單編號") == "15080003", {{"轉帳匯款金額", 1}});
  EXPECT_THAT(refusalOf([&] { handOver(db(), Route::Transfer, listed); }), Has("15080003"));
  // The unchanged line of 15080002 was not handed over either: one stale line stops the whole
  // list.
  EXPECT_EQ(waitingLines(db(), Route::Transfer).size(), 2);
  EXPECT_FALSE(db().from("medias").exists());
}

TEST_F(Bills, ListsTakeBothEndsOfTheirRangeAndNothingBeyond) {
  // One voucher on each side of the period's borders: January's bill would take 1-25, February's
  // takes 1-26 and 2-25, March's 2-26.
  for (int day : {25, 26}) sell(QString("1-%1").arg(day), "C1", 1, day, 1);
  for (int day : {25, 26}) sell(QString("2-%1").arg(day), "C1", 2, day, 1);
  generate(db(), sales(), 2);
  EXPECT_EQ(printedRows(statements(db(), sales(), {115, 2}, {}), {"sheetno", "客戶", "分行"}),
            (QStringList{"1-26|大昌|岱沐商業銀行營業部", "2-25|大昌|岱沐商業銀行營業部"}));
  EXPECT_EQ(printedRows(printedVouchers(db(), "1-26", "2-25"), {"totalItem"}),
            (QStringList{"1-26             1", "2-25             1"}));
  pay("15020001", "現金", 1);
  // A range whose first date is left empty lists nothing.
  EXPECT_TRUE(settlements(db(), sales(), {{}, station.today()}).isEmpty());
}

TEST_F(Bills, APayableLineOfAPartnerGoneIsListedAndAReceivableOneIsNot) {
  const Date day = Date::roc(115, 2, 10);
  // Stores one bill of a partner missing from the files and one of a known partner, with a line
  // each, the same way on both sides.
  for (const Side* side : {&sales(), &purchases()}) {
    add(side->bills, {{"帳單編號", "15020001"}, {side->partnerCode, "GONE"}, {"年度", 115}, {"月份", 2}});
    add(side->bills, {{"帳單編號", "15020002"}, {side->partnerCode, side->isSales ? "C1" : "S1"}});
    for (const char* bill : {"15020001", "15020002"})
      add(side->billLines, {{"帳單編號", bill}, {"項次", "01"}, {side->lineDate, day}, {"現金", 1}});
  }
  EXPECT_EQ(printedRows(settlements(db(), sales(), {day, day}), {"帳單編號", "客戶"}),
            QStringList{"15020002|大昌"});
  // The payable still appears, with an empty name, so its payment is not lost from the list.
  EXPECT_EQ(printedRows(settlements(db(), purchases(), {day, day}), {"帳單編號", "廠商"}),
            (QStringList{"15020001|", "15020002|青山"}));
}

TEST_F(Bills, ThePurchaseListGoesByNumberAloneWhateverTheCompany) {
  add("own", {{"公司編號", "02"}, {"公司簡稱", "雨水"}});
  const Date day = Date::roc(115, 2, 10);
  // Stored out of order and with companies mixed, so only sorting by number can give P1, P2, P3.
  // The QString makes the test for P4 compare text and not pointers.
  for (const auto& [number, company] : {std::pair{"P3", "01"}, {"P2", "02"}, {"P1", "01"}, {"P4", "02"}}) {
    addVoucher(*this, purchases(), number, "S1", number == QString("P4") ? day.plusDays(1) : day, 100);
    change("txi", field("進貨單號") == number, {{"承辦公司", company}});
  }
  EXPECT_EQ(printedRows(voucherList(db(), purchases(), {day, day}, {}), {"sheetno", "公司簡稱"}),
            (QStringList{"P1|晴天", "P2|雨水", "P3|晴天"}));
  EXPECT_EQ(printedRows(voucherList(db(), purchases(), {day, day.plusDays(1)}, "02"), {"sheetno"}),
            (QStringList{"P2", "P4"}));
}

TEST_F(Bills, ANewLineTakesTheNumberAfterTheHighestStillStored) {
  sell("1", "C1", 1, 5, 10);
  generate(db(), sales(), 1);
  for (int line = 0; line < 3; ++line) addLine(db(), sales(), "15010001");
  const auto drop = [&](const char* number) {
    deleteLine(db(), sales(), *db().find("billsal1", {"15010001", number}));
  };
  drop("02");
  // The gap at 02 is not filled: 03 is the highest, so the new line becomes 04.
  addLine(db(), sales(), "15010001");
  EXPECT_EQ(stored("billsal1", {"項次"}), (QStringList{"01", "03", "04"}));
  // With 04 and 03 gone the highest is 01, so 02 is given out again.
  drop("04");
  drop("03");
  addLine(db(), sales(), "15010001");
  EXPECT_EQ(stored("billsal1", {"項次"}), (QStringList{"01", "02"}));
}

TEST_F(Bills, NotesAndRemittancesNameTheBillsMonthWithoutLeadingNoughts) {
  // These bills are never stored; the texts are built from the rows passed in, and the names are
  // looked up by partner code.
  const Row bill(
      schema::table("billpay"), {{"帳單編號", "89080001"}, {"年度", 89}, {"月份", 8}, {"廠商編號", "S1"}});
  const Row receivable(
      schema::table("billsal"), {{"帳單編號", "89080001"}, {"年度", 89}, {"月份", 8}, {"客戶編號", "C1"}});
  EXPECT_EQ(memoOf(bill, "月應付帳款,帳單編號:"), "89年8月應付帳款,帳單編號:89080001");
  const Assignments check = noteFor(db(), purchases(), bill);
  const Assignments note = noteFor(db(), sales(), receivable);
  QStringList made;
  for (const auto& [name, value] : check) made << value.printed();
  for (const auto& [name, value] : note) made << value.printed();
  // Each list gives kind, code, name and memo. The check's memo has a space after the comma, the
  // other two do not.
  EXPECT_EQ(made, (QStringList{"廠商", "S1", "青山鋼鐵有限公司", "89年8月應付帳款, 帳單編號:89080001", "客戶",
                               "C1", "大昌機械股份有限公司", "89年8月帳款,帳單編號:89080001"}));
}

TEST_F(Bills, AHandOverRemittanceCarriesTheFeesWhateverTheNoFeeSetting) {
  addVoucher(*this, purchases(), "V", "S1", Date::roc(115, 8, 1), 30'000'000);
  generate(db(), purchases(), 8);
  // Amounts on both sides of the fee steps. Together they stay below the 30,000,000 billed.
  for (const Decimal amount : {2'000'000_d, 2'000'001_d, 3'000'000_d, 3'000'001_d, 12'500'000_d})
    pay("15080001", "轉帳匯款金額", amount, purchases());
  change("cfg", {}, {{"手續費", 30}, {"郵電費", 0}, {"不計手續郵電費", true}});
  handOver(db(), Route::Remittance, waitingLines(db(), Route::Remittance));
  // From the set 30 and 0, both fees rise by 5 for each million begun above two million: 3,000,001
  // begins a second and gives 40 and 10, and 12,500,000 begins an eleventh and gives 85 and 55.
  EXPECT_EQ(
      stored("rmts", {"匯款編號", "匯款金額", "手續費", "郵電費", "總金額", "已存入磁片"}),
      (QStringList{
          "000001|2,000,000.00|30.00|0.00|2,000,030.00|", "000002|2,000,001.00|35.00|5.00|2,000,041.00|",
          "000003|3,000,000.00|35.00|5.00|3,000,040.00|", "000004|3,000,001.00|40.00|10.00|3,000,051.00|",
          "000005|12,500,000.00|85.00|55.00|12,500,140.00|"}));
  EXPECT_EQ(stored("billpay1", {"已轉帳匯款"}), QStringList(5, "✓"));
}

TEST_F(Bills, EachRouteOffersTheLinesItCanPayAndNoOthers) {
  add("sup", {{"廠商編號", "S4"}, {"公司全銜", "無行庫商號"}});
  struct Bill {
    const char* number;
    const char* supplier;
    const char* company;
  };
  // S1 is paid by remittance and S2 by transfer. S4 has no bank and S9 is not on file, so neither
  // route can pay them.
  for (const Bill& bill :
       {Bill{"15080001", "S1", "01"},
        {"15080002", "S2", "01"},
        {"15080003", "S4", "01"},
        {"15080004", "S1", "09"},
        {"15080005", "S2", "09"},
        {"15080006", "S9", "01"}}) {
    add("billpay",
        {{"帳單編號", bill.number},
         {"年度", 115},
         {"月份", 8},
         {"廠商編號", bill.supplier},
         {"承辦公司", bill.company}});
  }
  struct Line {
    const char* bill;
    const char* number;
    Decimal amount;
    bool handedOver;
  };
  // Beside lines that can be paid, 15080001 has one of 0 and one already handed over; both must
  // stay off the list.
  for (const Line& line :
       {Line{"15080001", "01", 100, false},
        {"15080001", "02", 0, false},
        {"15080001", "03", 700, true},
        {"15080001", "04", 800, false},
        {"15080002", "01", 200, false},
        {"15080003", "01", 300, false},
        {"15080004", "01", 400, false},
        {"15080005", "01", 500, false},
        {"15080006", "01", 600, false}}) {
    add("billpay1",
        {{"帳單編號", line.bill},
         {"項次", line.number},
         {"轉帳匯款金額", line.amount},
         {"已轉帳匯款", line.handedOver}});
  }
  EXPECT_EQ(printedRows(waitingLines(db(), Route::Remittance), {"帳單編號", "項次", "匯款金額"}),
            (QStringList{"15080001|01|100.00", "15080001|04|800.00"}));
  // Company 09 shows the difference between the routes: its line for S2 goes by transfer, while
  // its line for S1 is not offered for remittance.
  EXPECT_EQ(printedRows(waitingLines(db(), Route::Transfer), {"帳單編號", "項次", "交易金額"}),
            (QStringList{"15080002|01|200.00", "15080005|01|500.00"}));
  for (const Route route : {Route::Remittance, Route::Transfer})
    handOver(db(), route, waitingLines(db(), route));
  EXPECT_EQ(stored("rmts", {"匯款編號", "收款人代號", "總金額"}),
            (QStringList{"000001|S1|130.00", "000002|S1|830.00"}));
  EXPECT_EQ(stored("medias", {"轉帳編號", "轉帳人代號", "交易金額"}),
            (QStringList{"000001|S2|200.00", "000002|S2|500.00"}));
  // In order of bill and line. The third tick, on the 700 line, was there from the start; the
  // lines no route could pay stay blank and can be handed over later.
  EXPECT_EQ(stored("billpay1", {"已轉帳匯款"}), (QStringList{"✓", "", "✓", "✓", "✓", "", "", "✓", ""}));
}

}  // namespace
}  // namespace qorin::test
