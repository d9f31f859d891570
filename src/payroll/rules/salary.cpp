/*
 * Derives an employee's declared salary from the taxable fixed slots and looks up the tax withheld
 * for it. computeSalary runs the two in that order, because the lookup reads the declared salary
 * that was just set.
 */
#include "payroll/rules/salary.h"

#include "payroll/rules/pay.h"
#include "schema/schema.h"

namespace qorin::payroll {

void declareSalary(Row& employee, const Slots& fixedSlots) {
  constexpr int kDaysOfAMonth = 30;
  Decimal taxable;
  for (const Slot& slot : fixedSlots) {
    if (!slot.exempt) taxable += employee.number(slot.code);
  }
  const int times = employee.text("薪別") == kDailyWage ? kDaysOfAMonth : 1;
  // A daily wage of 1200 in taxable slots is declared as 36000.
  setComputed(employee, employee.text("員工代號"), {{"申報薪資", taxable * times}});
}

void 計算稅款(Database& database, Row& employee) {
  const Query brackets = database.from("montax");
  auto bracket = brackets.where(field("月薪所得") >= employee["申報薪資"]).first();
  // A salary above every bracket is taxed by the last one; with an empty table the tax becomes 0.
  if (!bracket) bracket = brackets.last();
  // A negative count is taken as 0, and one beyond the table's columns as the highest column.
  const int dependants = std::clamp(employee.integer("扶養人數"), 0, schema::kMostDependants);
  employee.set("固定稅款", bracket ? bracket->number(schema::dependantsColumn(dependants)) : 0);
}

void computeSalary(Database& database, Row& employee, const Slots& fixedSlots) {
  if (!employee.flag("自動計算")) return;
  const QString kind = employee.text("薪別");
  if (kind == kMonthlyWage || kind == kDailyWage) declareSalary(employee, fixedSlots);
  計算稅款(database, employee);
}

void deleteBracket(Database& database, const Row& asRead) {
  Transaction transaction(database);
  database.remove(asRead);
  transaction.commit();
}

}  // namespace qorin::payroll
