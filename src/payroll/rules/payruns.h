#pragma once

#include "payroll/rules/period.h"
#include "payroll/rules/slots.h"
#include "shell/rules/logerror.h"

/// Making, deleting and locking pay records. Each is one transaction.
namespace qorin::payroll {

struct Generation {
  PayRun run;
  QString company;            ///< Empty: every company.
  bool carryFixedPay = true;  ///< Copies the fixed slots, the premiums and the fixed tax.
};

/// Gives every employee in service a computed record in the run; what was typed into an existing one
/// stays. False, with nothing written, when amounts that would not fit were logged.
bool generateRun(Database& database, const Generation& generation, const Slots& slots, logerror& errors);

/// Both take the records' own transfers along, sent or not.
void deleteRecord(Database& database, const Row& record);
void deleteRun(Database& database, const PayRun& run);

/// Only a mark: it stops nothing.
void lockRun(Database& database, const PayRun& run, bool locked);

}  // namespace qorin::payroll
