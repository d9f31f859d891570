#pragma once

#include "payroll/rules/slots.h"
#include "shell/rules/logerror.h"
#include "shell/rules/progress.h"

/// Changes of the slots, which carry the amounts of every employee and pay record along. Each is one
/// transaction. A `slot` is the row of `subj` as the user saw it.
namespace qorin::payroll {

/// Frees the slot by moving it and those after it one place on; no named slot is ever pushed out.
void insertSlot(Database& database, const Row& slot, Progress& progress);
void deleteSlot(Database& database, const Row& slot, Progress& progress);

/// Clears the amounts of unnamed slots and works out the totals that depend on the slots; taxes stay.
/// False, with nothing changed, when totals that would not fit were logged.
bool settleSlots(Database& database, Progress& progress, logerror& errors);

}  // namespace qorin::payroll
