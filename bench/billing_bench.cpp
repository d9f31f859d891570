/*
 * Times the making of one month's bills and sets it beside the writing floor, the same month with
 * less history, and a tenth of the customers and vouchers. generating() builds a new office at
 * each call, bills November untimed and returns the seconds of December alone.
 */
#include "billing/rules/generation.h"
#include "measure.h"

namespace qorin::bench {
namespace {

/// Generates December, after November, out of so many months of vouchers.
double generating(int customers, int vouchersAMonth, int months) {
  test::Office office;
  populate(office.db(), "cus", customers, [](Row& customer, int n) {
    customer.set({{"客戶編號", padded(n)}, {"結帳日期", 20 + n % 12}});
  });
  populate(office.db(), "out", vouchersAMonth * months, [=](Row& voucher, int n) {
    // The first vouchers lie furthest back and the last in December: with 3 months, n = 1 gives 0
    // + 1 - 3 = -2, so October. Adding 0 to 27 days keeps each date inside its month.
    const Date date =
        Date::roc(115, 12, 1).plusMonths((n - 1) / vouchersAMonth + 1 - months).plusDays(n % 28);
    voucher.set(
        {{"出貨單號", padded(n, 8)},
         {"出貨日期", date},
         {"客戶編號", padded(n % customers + 1)},
         {"承辦公司", "01"},
         {"未收金額", n % 9000}});
  });
  logerror kept;
  billing::generateBills(office.db(), billing::sales(), {115, 11}, kept);
  return secondsOf([&] { billing::generateBills(office.db(), billing::sales(), {115, 12}, kept); });
}

// It handles the month's vouchers, and the bills of this month and the last.
void GenerateBills9000Customers(benchmark::State& state) {
  report(state, generating(9'000, 20'000, 10), writingFloor("out", 20'000) + writingFloor("billsal", 18'000));
}
MEASURED(GenerateBills9000Customers);

void GenerateBillsAfter10MonthsAgainst3(benchmark::State& state) {
  // December holds 20,000 vouchers on both sides; only the history before it differs, 180,000
  // against 40,000.
  report(state, generating(9'000, 20'000, 10), generating(9'000, 20'000, 3));
}
MEASURED(GenerateBillsAfter10MonthsAgainst3);

void GenerateBillsTenfoldAgainstOnefold(benchmark::State& state) {
  report(state, generating(9'000, 20'000, 3), generating(900, 2'000, 3));
}
MEASURED(GenerateBillsTenfoldAgainstOnefold);

}  // namespace
}  // namespace qorin::bench
