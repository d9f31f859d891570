#pragma once

#include "payroll/rules/slots.h"
#include "shell/rules/logerror.h"

namespace qorin::payroll {

/// Everything that the pay computation depends on besides the record.
struct PayRules {
  /// The slots and the two settings as they are stored now.
  static PayRules read(Database& database);
  /// These slots with the two settings as they are stored now.
  static PayRules read(Database& database, Slots slots);

  Slots slots;
  bool 加班費免稅 = false;
  Decimal 非固定薪資稅率;  ///< 0: the non-fixed pay is not computed, and its tax is typed by hand.
};

/// A computed amount that its field cannot hold. The message names the employee and the field, and
/// fits a line of an error list.
class TooWide : public Refusal {
 public:
  TooWide(const QString& employee, const Name& field, Decimal amount);
};

/// For jobs that go on, so as to list every amount that does not fit.
void logTooWide(logerror& errors, const std::function<void()>& computation);

/// Sets every one of these amounts of the employee's row or, throwing TooWide, none.
void setComputed(Row& row, const QString& employee, const Assignments& amounts);

/// Works out the totals of a `salmon` row in place; it reads and writes nothing else. After TooWide the
/// row is as it was.
void 薪資計算(Row& record, const PayRules& rules);

}  // namespace qorin::payroll
