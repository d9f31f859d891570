#pragma once

#include "payroll/rules/period.h"

/// Monthly attendance. It is kept and printed; no pay depends on it.
namespace qorin::payroll {

/// The figures of a row, in the order that screens and lists show them.
const Names& attendanceFigures();

/// Gives every employee in service a row of the month and works out `工作天數`; other figures stay.
void generateAttendance(Database& database, const Month& month);
void deleteAttendance(Database& database, const Row& record);
void deleteAttendance(Database& database, const Month& month);

}  // namespace qorin::payroll
