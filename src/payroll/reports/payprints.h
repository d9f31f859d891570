#pragma once

#include "payroll/reports/selection.h"
#include "payroll/rules/period.h"

/// The prints of the pay records.
namespace qorin::payroll {

Printout payslips(Database& database, const PayRun& run, const Selection& selection);
Printout monthlyPayList(Database& database, const PayRun& run, const QString& company);
/// Every run of the months from `first` to month `lastMonth` of the same year.
Printout personalSummary(Database& database, const Month& first, int lastMonth, const Selection& selection);
Printout yearlyPayList(Database& database, int year, const QString& company);
/// The blank form on which a company tells the bank of changes among those it pays.
Printout staffChangeApplication(Database& database, const QString& company, const QString& bankName);

}  // namespace qorin::payroll
