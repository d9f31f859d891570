#pragma once

#include <QDateTime>
#include <compare>
#include <functional>
#include <optional>

namespace qorin {

/// A day, or none. The empty date sorts before every other.
class Date {
 public:
  static constexpr int kRocOffset = 1911;

  Date() = default;
  explicit Date(QDate day) : day_(day) {}
  /// Empty when there is no such day.
  static Date roc(int year, int month, int day);
  /// As typed: 115/12/26, 0115.12.26, 1151226. A blank text is the empty date.
  static std::optional<Date> parse(QStringView text);
  static Date fromIso(QStringView text);

  bool isEmpty() const { return !day_.isValid(); }
  QDate gregorian() const { return day_; }
  int rocYear() const { return day_.year() - kRocOffset; }
  int month() const { return day_.month(); }
  int day() const { return day_.day(); }
  Date plusDays(qint64 days) const { return Date(day_.addDays(days)); }
  Date plusMonths(int months) const { return Date(day_.addMonths(months)); }
  Date endOfMonth() const { return plusDays(day_.daysInMonth() - day()); }
  /// For a year typed in two digits: the same day in the ROC century that lies nearest to today.
  Date inCenturyNear(Date today) const;

  /// "0115/12/26" as screens show it, keeping the year's last digits.
  QString toString(int yearDigits = 4) const;
  /// "115/12/26" as papers show it.
  QString printed() const;
  QString iso() const;

  bool operator==(const Date& other) const { return day_ == other.day_; }
  std::strong_ordering operator<=>(const Date& other) const {
    return day_.toJulianDay() <=> other.day_.toJulianDay();
  }

 private:
  QDate day_;
};

using Clock = std::function<QDateTime()>;

}  // namespace qorin
