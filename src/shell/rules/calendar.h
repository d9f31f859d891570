#pragma once

#include "platform/store/database.h"

/// The work calendar. Its years are Gregorian.
namespace qorin {

/// As `calendar.工作天` stores it.
enum class DayType { Working = 0, Off = 1, Half = 2 };

inline DayType dayTypeOf(const Row& day) { return DayType(day.integer("工作天")); }

/// The days of the month that begins on that date. A year that is not held yet is generated, with
/// Saturdays and Sundays off.
RowSet calendarMonth(Database& database, QDate first);
/// A working day becomes a half day, that a day off, and that a working day.
void stepDayType(Database& database, Date date);
void deleteCalendarYear(Database& database, int year);

}  // namespace qorin
