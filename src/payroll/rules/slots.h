#pragma once

#include "platform/store/database.h"

/// The 27 salary slots: each is an amount column of the pay records, named and flagged in `subj`.
namespace qorin::payroll {

/// Only the fixed slots are also kept on the employee.
enum class SlotGroup { Fixed, Addition, Deduction };

struct Slot {
  Name code;     ///< Also the name of its amount column.
  QString name;  ///< Empty: not in use.
  bool exempt = false;
  SlotGroup group = SlotGroup::Fixed;

  bool isNamed() const { return !name.isEmpty(); }
};
using Slots = std::vector<Slot>;

/// Of a row of `subj`.
SlotGroup groupOf(const Row& slot);

/// The slots as they are stored now, named or not: fixed pay, additions, deductions, each in code order.
Slots readSlots(Database& database);
Slots readSlots(Database& database, SlotGroup group);

}  // namespace qorin::payroll
