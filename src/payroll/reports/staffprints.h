#pragma once

#include "payroll/reports/selection.h"
#include "payroll/rules/period.h"

/// The prints of the employees, their salary data and their attendance.
namespace qorin::payroll {

Printout personnelList(Database& database, const Selection& selection);
/// A blank date is earlier than every other.
Printout newEmployees(Database& database, const Selection& selection, Date from, Date to);
Printout departedEmployees(Database& database, const Selection& selection, Date from, Date to);
Printout salaryDataList(Database& database, const QString& company);
/// By the company that each employee belongs to now.
Printout attendanceList(Database& database, const Month& month, const QString& company);

}  // namespace qorin::payroll
