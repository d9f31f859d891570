/*
 * Works out the two fees of a remittance from its amount, and keeps 匯款金額, both fees and 總金額 in
 * step within the row. charge starts from the amount and derives the total, chargeOutOfTotal
 * starts from the total and derives the amount, and addUp is charge with the fees that the row
 * already holds.
 */
#include "bankops/rules/fees.h"

namespace qorin::bankops {
namespace {

constexpr Decimal kPlainLimit = 2'000'000;
constexpr Decimal kStep = 1'000'000;
constexpr Decimal kSurchargePerStep = 5;

Decimal surcharge(Decimal amount) {
  if (amount <= kPlainLimit) return 0;
  // Rounding up counts a started step as a whole one: 2'000'001 gives one step and 5, 3'500'000
  // gives two steps and 10.
  return kSurchargePerStep * (amount - kPlainLimit).dividedBy(kStep, 0, Rounding::Up);
}

}  // namespace

Fees remittanceFees(const Row& settings, Decimal amount) {
  const auto raised = [amount](Decimal fee) { return fee > 0 ? fee + surcharge(amount) : fee; };
  return {raised(settings.number("手續費")), raised(settings.number("郵電費"))};
}

Fees handOverFees(const Row& settings, Decimal amount) {
  return {settings.number("手續費") + surcharge(amount), settings.number("郵電費") + surcharge(amount)};
}

void charge(Row& remittance, const Fees& fees) {
  remittance.set({{"手續費", fees.手續費},
                  {"郵電費", fees.郵電費},
                  {"總金額", remittance.number("匯款金額") + fees.手續費 + fees.郵電費}});
}

void addUp(Row& remittance) { charge(remittance, feesOf(remittance)); }

void chargeOutOfTotal(Row& remittance, const Fees& fees) {
  remittance.set({{"手續費", fees.手續費},
                  {"郵電費", fees.郵電費},
                  {"匯款金額", remittance.number("總金額") - fees.手續費 - fees.郵電費}});
}

Fees feesOf(const Row& remittance) { return {remittance.number("手續費"), remittance.number("郵電費")}; }

}  // namespace qorin::bankops
