/*
 * Checks how 薪資計算 turns the amounts on one pay record into taxable pay, tax and totals. The
 * exemptions and the rate go into the "subj" and "cfg" tables, PayRules::read picks them up from
 * there, and the computation fills in the record it is given.
 */
#include "payroll/rules/pay.h"

#include "support/office.h"

namespace qorin::test {
namespace {

using namespace payroll;
using PayComputation = OfficeTest;

TEST_F(PayComputation, FollowsTheExemptionsAndTheRate) {
  struct Case {
    Values exempt;
    bool exemptOvertime;
    Decimal rate;
    Assignments amounts;
    QString expected;
  };
  const Assignments usual = {
      {"basic01", 30000}, {"basic16", 2000}, {"plus01", 1000},  {"minus01", 200},
      {"全勤獎金", 500},  {"加班費", 300},   {"勞保費", 700},   {"健保費", 400},
      {"固定稅額", 2020}, {"免稅薪資", 7},   {"非固定薪資", 8}, {"非固定稅額", 9}};
  // In the first row non-fixed pay is 1,000 + 500 + 300 - 200 = 1,600, taxed 96 at 6 %. At a rate
  // of 0 the typed 8 and 9 stand. Fractions are cut toward zero: 740.7 gives 740, -9.3 gives -9.
  // The 0.29 row needs decimal arithmetic, as binary floating point puts 0.29 * 100 just under 29.
  const std::vector<Case> cases = {
      {{}, false, 0.06_d, usual, "32,000|7|1,600|96|33,800|2,116|3,416|30,384"},
      {{}, true, 0.06_d, usual, "32,000|300|1,300|78|33,800|2,098|3,398|30,402"},
      {{"basic16", "plus01"}, false, 0.06_d, usual, "32,000|3,000|600|36|33,800|2,056|3,356|30,444"},
      {{"minus01"}, false, 0.06_d, usual, "32,000|7|1,800|108|33,800|2,128|3,428|30,372"},
      {{}, false, 0, usual, "32,000|7|8|9|33,800|2,029|3,329|30,471"},
      {{}, false, 0.06_d, {{"plus06", 12345}}, "0|0|12,345|740|12,345|740|740|11,605"},
      {{}, false, 0.06_d, {{"minus05", 155}}, "0|0|-155|-9|0|-9|146|-146"},
      {{}, false, 0.29_d, {{"plus01", 100}}, "0|0|100|29|100|29|29|71"},
  };
  for (const Case& each : cases) {
    // Exemptions outlast a case, so they are cleared before the next one sets its own.
    change("subj", {}, {{"免稅", false}});
    for (const Value& code : each.exempt) change("subj", field("科目代碼") == code, {{"免稅", true}});
    change("cfg", {}, {{"加班費免稅", each.exemptOvertime}, {"非固定薪資稅率", each.rate}});
    RowSet records(schema::table("salmon"));
    薪資計算(records.append(each.amounts), PayRules::read(db()));
    EXPECT_THAT(printedRows(records, {"固定薪資", "免稅薪資", "非固定薪資", "非固定稅額", "應領總額",
                                      "所得稅", "扣款總額", "實付薪資"}),
                ElementsAre(each.expected));
  }
}

TEST_F(PayComputation, RefusesATotalThatDoesNotFitAndChangesNothing) {
  // 999,999 + 1 is the smallest total that needs a seventh digit.
  const Row before(schema::table("salmon"), {{"員工代號", "E01"}, {"basic01", 999999}, {"加班費", 1}});
  Row record = before;
  EXPECT_EQ(refusalOf([&] { 薪資計算(record, PayRules::read(db())); }),
            "員工 E01 的「應領總額」1,000,000 超過欄位位數");
  EXPECT_TRUE(record == before);
}

}  // namespace
}  // namespace qorin::test
