/*
 * Tells whether a field's value is blank, how it prints and how it sorts, by testing which kind it
 * holds, with bool as the last case left.
 */
#include "platform/values/value.h"

#include "platform/values/big5.h"

namespace qorin {
namespace {

template <typename Kind>
int order(const Kind& a, const Kind& b) {
  return a < b ? -1 : int(b < a);
}

}  // namespace

bool Value::isBlank() const {
  if (is<QString>()) return big5::isBlank(text());
  if (is<Decimal>()) return number().isZero();
  if (is<Date>()) return date().isEmpty();
  if (is<QDateTime>()) return !time().isValid();
  return !flag();
}

QString Value::printed(int decimals) const {
  if (is<QString>()) return text();
  if (is<Decimal>()) return number().grouped(decimals);
  // Comes after text and numbers, so zero still prints as 0 while an empty date or false prints
  // nothing.
  if (isBlank()) return {};
  if (is<Date>()) return date().printed();
  if (is<QDateTime>()) return Date(time().date()).printed() + time().time().toString(" HH:mm:ss");
  return "✓";
}

// Both sides must hold the same kind; otherwise std::get throws.
int Value::compare(const Value& other) const {
  if (is<QString>()) return big5::compare(text(), other.text());
  if (is<Decimal>()) return order(number(), other.number());
  if (is<Date>()) return order(date(), other.date());
  if (is<QDateTime>()) return order(time(), other.time());
  return order(flag(), other.flag());
}

}  // namespace qorin
