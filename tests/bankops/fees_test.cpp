/*
 * Checks the surcharge on both configured fees: five for each started million above two million.
 */
#include "bankops/rules/fees.h"

#include "support/office.h"

namespace qorin::test {
namespace {

using namespace bankops;

Row settings(int fee, int postage) { return {schema::table("cfg"), {{"手續費", fee}, {"郵電費", postage}}}; }

TEST(Fees, RiseWithEveryStartedMillionAboveTwo) {
  // 5,500,000 is 3.5 million above the limit, which makes four started millions and 4 × 5 = 20.
  const std::pair<Decimal, int> surcharges[] = {
      {0, 0},
      {2'000'000, 0},
      {2000000.01_d, 5},
      {3'000'000, 5},
      {3000000.01_d, 10},
      {5'500'000, 20},
      {12'500'000, 55},
      {9999999999999.99_d, 49'999'990}};
  for (const auto& [amount, more] : surcharges) {
    EXPECT_EQ(remittanceFees(settings(30, 20), amount), (Fees{30 + more, 20 + more}));
    // A remittance fee of zero stays zero, whereas handOverFees raises a postage of zero as well.
    EXPECT_EQ(remittanceFees(settings(0, 20), amount), (Fees{0, 20 + more}));
    EXPECT_EQ(handOverFees(settings(30, 0), amount), (Fees{30 + more, more}));
  }
}

}  // namespace
}  // namespace qorin::test
