#pragma once

#include "billing/rules/side.h"

namespace qorin::billing {

/// `稅額型態` counts these from 1.
inline const QStringList kTaxKinds = {"應稅", "免稅", "零稅率"};
inline constexpr int kTaxable = 1;

/// Quantity times price in whole units; none from ten million up.
std::optional<Decimal> lineAmount(const Row& line);
/// Works out the tax, on the total before the discount, and the amounts that follow from it.
void calc(const Side& side, Row& voucher);
/// Copies the name and unit of the goods into a line and, if asked, the price.
void takeGoods(const Side& side, const Row& goods, Row& line, bool withPrice);

}  // namespace qorin::billing
