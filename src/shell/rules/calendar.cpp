/*
 * Keeps the work calendar by whole Gregorian years: asking for a month fills its year when January
 * 1 is not stored, a step moves one stored day to its next type, and a deleted year is made anew,
 * without its earlier edits, when one of its months is next asked for.
 */
#include "shell/rules/calendar.h"

namespace qorin {
namespace {

Query daysOfYear(Database& database, int year) {
  return database.from("calendar")
      .where(field("日期").between(Date(QDate(year, 1, 1)), Date(QDate(year, 12, 31))));
}

void generateYear(Database& database, int year) {
  Transaction transaction(database);
  QSet<QDate> held;
  // Days that are held keep their type: a year short of some days gets just those, so a half day
  // set earlier stays.
  for (const Row& day : daysOfYear(database, year).all()) held.insert(day.date("日期").gregorian());
  RowSet days(database.table("calendar"));
  for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
    // Qt numbers Monday 1 to Sunday 7, so this takes 6 and 7.
    const DayType type = day.dayOfWeek() >= Qt::Saturday ? DayType::Off : DayType::Working;
    if (!held.contains(day)) days.append({{"日期", Date(day)}, {"工作天", int(type)}});
  }
  database.insertAll("calendar", days);
  transaction.commit();
}

DayType following(DayType type) {
  if (type == DayType::Working) return DayType::Half;
  return type == DayType::Half ? DayType::Off : DayType::Working;
}

}  // namespace

RowSet calendarMonth(Database& database, QDate first) {
  if (!database.find("calendar", {Date(QDate(first.year(), 1, 1))})) generateYear(database, first.year());
  return database.from("calendar").where(field("日期").between(Date(first), Date(first).endOfMonth())).all();
}

void stepDayType(Database& database, Date date) {
  Transaction transaction(database);
  auto day = database.find("calendar", {date});
  if (!day) throw Conflict();
  day->set("工作天", int(following(dayTypeOf(*day))));
  database.update(*day);
  transaction.commit();
}

void deleteCalendarYear(Database& database, int year) {
  Transaction transaction(database);
  daysOfYear(database, year).remove();
  transaction.commit();
}

}  // namespace qorin
