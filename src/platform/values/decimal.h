#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <optional>

namespace qorin {

enum class Rounding { HalfAwayFromZero, TowardZero, Down, Up };

/// An exact decimal number. A result that does not fit 64 bits is refused, never wrapped.
class Decimal {
 public:
  constexpr Decimal() = default;
  template <std::integral Whole>
  constexpr Decimal(Whole whole) : units_(qint64(whole)) {}
  Decimal(bool) = delete;

  /// fromUnits(1050, 2) is 10.50.
  static Decimal fromUnits(qint64 units, int decimals);
  /// Digits with an optional sign, point and thousands separators.
  static std::optional<Decimal> parse(QStringView text);

  /// In units of the given decimal place; refused when digits would be lost.
  qint64 units(int decimals) const;
  qint64 toInteger() const { return units(0); }
  int toInt() const { return int(units(0)); }
  /// The decimal places that the value needs.
  int decimals() const { return decimals_; }

  bool isZero() const { return units_ == 0; }
  bool isNegative() const { return units_ < 0; }
  Decimal abs() const { return isNegative() ? -*this : *this; }
  Decimal rounded(int decimals, Rounding rounding) const { return dividedBy(1, decimals, rounding); }
  Decimal dividedBy(Decimal divisor, int decimals, Rounding rounding) const;

  /// "-1234.50", with at least the given decimal places.
  QString toString(int decimals = 0) const;
  /// "-1,234.50"
  QString grouped(int decimals = 0) const;

  Decimal operator-() const { return Decimal() - *this; }
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }
  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b);
  friend Decimal operator*(Decimal a, Decimal b);
  friend std::strong_ordering operator<=>(Decimal a, Decimal b);
  friend bool operator==(Decimal a, Decimal b) = default;

 private:
  __extension__ using Wide = __int128;
  static Decimal normalised(Wide units, int decimals);
  Wide widened(int decimals) const;

  // No trailing zero decimals are kept, so equal values have equal members.
  qint64 units_ = 0;
  int decimals_ = 0;
};

/// 1234.56_d, read from its digits without passing through floating point.
Decimal operator""_d(const char* digits);

}  // namespace qorin
