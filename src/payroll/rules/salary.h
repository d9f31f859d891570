#pragma once

#include "payroll/rules/slots.h"

/// An employee's declared salary and the fixed tax that is withheld from it.
namespace qorin::payroll {

inline const QString kMonthlyWage = "月薪";
inline const QString kDailyWage = "日薪";

/// Sets `申報薪資` to the taxable fixed pay of a month; a daily wage counts thirty times. May throw TooWide.
void declareSalary(Row& employee, const Slots& fixedSlots);

/// Sets `固定稅款` from the tax table, by `申報薪資` and `扶養人數`.
void 計算稅款(Database& database, Row& employee);

/// Both, for an employee with `自動計算`. Without a kind of wage the declared salary stays as typed.
void computeSalary(Database& database, Row& employee, const Slots& fixedSlots);

/// Refused when someone else has changed the row of the tax table meanwhile.
void deleteBracket(Database& database, const Row& asRead);

}  // namespace qorin::payroll
