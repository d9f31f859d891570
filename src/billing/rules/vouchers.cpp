/*
 * Works out voucher amounts on the rows in memory; storing them is left to the caller.
 */
#include "billing/rules/vouchers.h"

namespace qorin::billing {

std::optional<Decimal> lineAmount(const Row& line) {
  const Decimal product = line.number("數量") * line.number("單價");
  if (product >= 10'000'000) return std::nullopt;
  // Halves go away from zero: 3 at 12.5 is 37.5 and becomes 38, and a return of -37.5 becomes -38.
  return product.rounded(0, Rounding::HalfAwayFromZero);
}

void calc(const Side& side, Row& voucher) {
  const Decimal total = voucher.number("合計金額");
  // A taxable total of 1010 gives 50.5, rounded to 51. With a discount of 10 and an advance of
  // 100, 1051 is due and 951 stays open.
  const Decimal tax =
      voucher.integer("稅額型態") == kTaxable ? (total * 0.05_d).rounded(0, Rounding::HalfAwayFromZero) : 0;
  const Decimal due = total - voucher.number("折讓金額") + tax;
  voucher.set({{"營業稅", tax}, {side.due, due}, {side.open, due - voucher.number(side.advance)}});
}

void takeGoods(const Side& side, const Row& goods, Row& line, bool withPrice) {
  line.set({{"品名規格", goods["品名規格"]},
            {"單位", goods["單位"]},
            {"單價", withPrice ? goods[side.goodsPrice] : line["單價"]}});
}

}  // namespace qorin::billing
