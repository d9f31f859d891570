/*
 * Reads dates typed in ROC years or stored in ISO form, and writes them back in either. Typed text
 * goes through parse and roc, which yield nothing for text that is no date and an empty date for a
 * blank box.
 */
#include "platform/values/date.h"

#include <QStringList>
#include <cstdio>
#include <utility>

#include "platform/values/big5.h"

namespace qorin {
namespace {

// A larger number is a Gregorian year typed by habit, and would date a note two millennia ahead.
constexpr int kLastTypedYear = 999;

QString format(const char* pattern, int year, int month, int day) {
  char text[40];
  return QString::fromLatin1(text, std::snprintf(text, sizeof text, pattern, year, month, day));
}

}  // namespace

Date Date::roc(int year, int month, int day) {
  if (year < 1 || year > 9999 - kRocOffset) return {};
  return Date(QDate(year + kRocOffset, month, day));
}

std::optional<Date> Date::parse(QStringView text) {
  const QString typed = text.toString().remove(u' ').replace(u'.', u'/').replace(u'-', u'/');
  // What remains of an empty box, with or without its separators, is a valid empty date.
  if (typed.isEmpty() || typed == u"//") return Date();
  QStringList parts = typed.split(u'/');
  // Without separators the last four digits are month and day: 1130205 is 113/02/05, and 990205 is
  // 99/02/05.
  if (parts.size() == 1 && typed.size() >= 6)
    parts = {typed.chopped(4), typed.right(4).left(2), typed.right(2)};
  const auto isNumber = [](const QString& part) { return part.size() <= 4 && big5::isDigits(part); };
  if (parts.size() != 3 || !std::ranges::all_of(parts, isNumber)) return std::nullopt;
  const Date date = roc(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
  if (date.isEmpty() || date.rocYear() > kLastTypedYear) return std::nullopt;
  return date;
}

Date Date::fromIso(QStringView text) {
  if (text.size() < 10) return {};
  return Date(QDate(text.first(4).toInt(), text.sliced(5, 2).toInt(), text.sliced(8, 2).toInt()));
}

Date Date::inCenturyNear(Date today) const {
  if (isEmpty() || rocYear() >= 100) return *this;
  // Picks the century that puts the year from 49 before today's to 50 after. In 113, a typed 13
  // gives 150 / 100 = 1 century and becomes 113; 64 gives 99 / 100 = 0 and stays.
  return Date(day_.addYears((today.rocYear() - rocYear() + 50) / 100 * 100));
}

QString Date::toString(int yearDigits) const {
  // Month and day with their slashes take six characters; a year longer than yearDigits loses its
  // leading digits.
  return isEmpty() ? QString() : format("%04d/%02d/%02d", rocYear(), month(), day()).right(yearDigits + 6);
}

QString Date::printed() const {
  return isEmpty() ? QString() : format("%d/%02d/%02d", rocYear(), month(), day());
}

QString Date::iso() const {
  if (isEmpty()) return {};
  // Digit by digit, since every date on its way into the store comes through here.
  int year = 0, month = 0, day = 0;
  day_.getDate(&year, &month, &day);
  int digits = year * 10'000 + month * 100 + day;
  QString text(10, u'-');
  // Filled from the right, skipping the hyphens at 4 and 7: 20240205 puts its last 5 at index 9.
  for (const int at : {9, 8, 6, 5, 3, 2, 1, 0})
    text[at] = QChar(u'0' + std::exchange(digits, digits / 10) % 10);
  return text;
}

}  // namespace qorin
