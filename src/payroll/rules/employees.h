#pragma once

#include <QHash>

#include "platform/store/database.h"

namespace qorin::payroll {

/// Employed on at least one day of the month that begins on `day1`. No hire date counts as long ago.
bool isInService(const Row& employee, Date day1);

/// Judges the national ID in the row. A valid one gives the sex; any other is blanked, marks the
/// employee for the certificates, and answers false. A blank one changes nothing.
bool acceptNationalId(Row& employee);

/// The rows of one period, at most one for each employee, while a generation fills them. It lives
/// inside the generation's transaction.
class EmployeeRecords {
 public:
  /// `blank` is what a new row of the period starts as, and `period` finds the stored ones.
  EmployeeRecords(Database& database, Row blank, const Condition& period);

  /// The employee's stored row, or a new one. The answer holds until the next call.
  Row& of(const Row& employee);
  /// Adds the new rows and writes the changed ones.
  void write() &&;

 private:
  Database& database_;
  Row blank_;
  RowSet asRead_;
  RowSet rows_;  ///< The stored rows in the order read, then the new ones.
  QHash<QString, int> positions_;
};

/// The structure of employeesNamed().
const Table& nameMatches();
/// Those whose name begins with the text, by name.
RowSet employeesNamed(Database& database, const QString& start);

}  // namespace qorin::payroll
