#pragma once

#include <variant>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace qorin {

/// What one field holds. Asking for the wrong kind is a fault of the program.
class Value {
 public:
  Value() = default;
  Value(QString text) : held_(std::move(text)) {}
  Value(const char* text) : held_(QString(text)) {}
  Value(Decimal number) : held_(number) {}
  template <std::integral Whole>
  Value(Whole whole) : held_(Decimal(whole)) {}
  Value(bool flag) : held_(flag) {}
  Value(Date date) : held_(date) {}
  Value(QDateTime time) : held_(std::move(time)) {}

  template <typename Kind>
  bool is() const {
    return std::holds_alternative<Kind>(held_);
  }
  const QString& text() const { return std::get<QString>(held_); }
  Decimal number() const { return std::get<Decimal>(held_); }
  Date date() const { return std::get<Date>(held_); }
  const QDateTime& time() const { return std::get<QDateTime>(held_); }
  bool flag() const { return std::get<bool>(held_); }

  /// Blank text (also full-width blanks), zero, no date, false.
  bool isBlank() const;
  /// As papers show it: numbers with separators, ROC dates, a tick for true.
  QString printed(int decimals = 0) const;

  bool operator==(const Value& other) const = default;
  /// Below, at or above zero; texts go by Big5 code.
  int compare(const Value& other) const;

 private:
  std::variant<QString, Decimal, Date, QDateTime, bool> held_;
};

}  // namespace qorin
