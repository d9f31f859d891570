/*
 * Does exact decimal arithmetic on a whole count of units plus a number of decimal places, so
 * 10.50 is held as 105 with one place. The operators bring both operands to a common scale in 128
 * bits, compute there and pass the result to normalised, which strips trailing zeros and refuses
 * what no longer fits. Malformed text gives nullopt from parse, while arithmetic that cannot be
 * done throws a Refusal.
 */
#include "platform/values/decimal.h"

#include <limits>

#include "platform/values/refusal.h"

namespace qorin {
namespace {

constexpr int kMostDecimals = 9;
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

qint64 powerOfTen(int exponent) {
  qint64 power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

[[noreturn]] void refuseSize() { throw Refusal("數值太大，無法計算"); }

}  // namespace

Decimal Decimal::normalised(Wide units, int decimals) {
  while (decimals > 0 && units % 10 == 0) {
    units /= 10;
    --decimals;
  }
  if (units > kLargest || units < -kLargest || decimals > kMostDecimals) refuseSize();
  Decimal result;
  result.units_ = qint64(units);
  result.decimals_ = decimals;
  return result;
}

Decimal::Wide Decimal::widened(int decimals) const { return Wide(units_) * powerOfTen(decimals - decimals_); }

Decimal Decimal::fromUnits(qint64 units, int decimals) { return normalised(units, decimals); }

std::optional<Decimal> Decimal::parse(QStringView text) {
  text = text.trimmed();
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) text = text.sliced(1);
  Wide units = 0;
  int decimals = 0;
  bool sawPoint = false;
  bool sawDigit = false;
  for (QChar character : text) {
    if (character >= u'0' && character <= u'9') {
      units = units * 10 + (character.unicode() - u'0');
      sawDigit = true;
      if (sawPoint) ++decimals;
      // Tested after each digit, so that a very long text stops here before it can overflow the
      // 128 bits.
      if (units > kLargest || decimals > kMostDecimals) return std::nullopt;
    } else if (character == u'.' && !sawPoint) {
      sawPoint = true;
    } else if (character != u',' || sawPoint) {
      // Commas before the point are skipped wherever they stand, so 1,2,3 reads as 123; a comma
      // after the point or a second point ends here.
      return std::nullopt;
    }
  }
  if (!sawDigit) return std::nullopt;
  return normalised(negative ? -units : units, decimals);
}

qint64 Decimal::units(int decimals) const {
  if (decimals < decimals_) throw Refusal("數值 " + toString() + " 的小數位數太多");
  const Wide wide = widened(decimals);
  if (wide > kLargest || wide < -kLargest) refuseSize();
  return qint64(wide);
}

Decimal Decimal::dividedBy(Decimal divisor, int decimals, Rounding rounding) const {
  if (divisor.isZero()) throw Refusal("除數不可為 0");
  const int common = std::max(decimals_, divisor.decimals_);
  // Both sides get the same scale, which cancels out. For -2.5 rounded to 0 places, top is 25,
  // bottom 10 and rest 5: HalfAwayFromZero and Down give -3, TowardZero and Up give -2.
  const Wide top = abs().widened(common) * powerOfTen(decimals);
  const Wide bottom = divisor.abs().widened(common);
  const Wide rest = top % bottom;
  const bool negative = isNegative() != divisor.isNegative();
  bool away = false;
  switch (rounding) {
    case Rounding::HalfAwayFromZero: away = rest * 2 >= bottom; break;
    case Rounding::TowardZero: break;
    case Rounding::Down: away = rest != 0 && negative; break;
    case Rounding::Up: away = rest != 0 && !negative; break;
  }
  const Wide size = top / bottom + (away ? 1 : 0);
  return normalised(negative ? -size : size, decimals);
}

QString Decimal::toString(int decimals) const {
  QString text = QString::number(isNegative() ? 0 - quint64(units_) : quint64(units_));
  // Leaves at least one digit before the point: 5 units with two places become 005, then 0.05.
  text = text.rightJustified(decimals_ + 1, u'0');
  const int shown = std::max(decimals, decimals_);
  text.resize(text.size() + shown - decimals_, u'0');
  if (shown > 0) text.insert(text.size() - shown, u'.');
  return isNegative() ? u'-' + text : text;
}

QString Decimal::grouped(int decimals) const {
  QString text = toString(decimals);
  const qsizetype point = text.indexOf(u'.');
  const int sign = isNegative() ? 1 : 0;
  // Working from the right keeps the remaining positions valid after an insertion, and stopping at
  // the sign prevents "-,123".
  for (qsizetype at = (point < 0 ? text.size() : point) - 3; at > sign; at -= 3) text.insert(at, u',');
  return text;
}

Decimal operator+(Decimal a, Decimal b) {
  const int decimals = std::max(a.decimals_, b.decimals_);
  return Decimal::normalised(a.widened(decimals) + b.widened(decimals), decimals);
}

Decimal operator-(Decimal a, Decimal b) {
  const int decimals = std::max(a.decimals_, b.decimals_);
  return Decimal::normalised(a.widened(decimals) - b.widened(decimals), decimals);
}

Decimal operator*(Decimal a, Decimal b) {
  return Decimal::normalised(Decimal::Wide(a.units_) * b.units_, a.decimals_ + b.decimals_);
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
  const int decimals = std::max(a.decimals_, b.decimals_);
  return a.widened(decimals) <=> b.widened(decimals);
}

Decimal operator""_d(const char* digits) { return Decimal::parse(QString(digits).remove(u'\'')).value(); }

}  // namespace qorin
