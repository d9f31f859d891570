#pragma once

#include "payroll/rules/period.h"
#include "shell/rules/logerror.h"

namespace qorin::payroll {

struct SalaryTransfer {
  PayRun run;
  QString company;            ///< Empty: every company.
  QString department;         ///< Empty: every department.
  bool overwritedata = true;  ///< Brings the unsent transfers of records handed over before up to date.
};

/// Hands the net pay of the run over as transfers and marks the records, in one transaction. Employees
/// whom the user must see to are logged; the others are paid all the same.
void transferSalaries(Database& database, const SalaryTransfer& request, Date today, logerror& errors);

/// The transfer that pays this record, if it still exists. The number alone does not say so: once a
/// transfer is deleted, its number is given out again.
Query ownTransfer(Database& database, const Row& record);

}  // namespace qorin::payroll
