/*
 * Declares the pay record screen, which replaces the usual new and delete with work on pay runs
 * and supplies its own calculation.
 */
#pragma once

#include "payroll/screens/employeeform.h"

namespace qorin::payroll {

class h4薪資發放 : public EmployeeForm {
 public:
  explicit h4薪資發放(Context& context);

  void newRow() override;
  void deleteRow() override;

 protected:
  // The code is left out, since what is missing is a pay record and not necessarily the employee.
  QString notFound(const QString&) const override { return "無此薪資資料"; }
  void compute() override;
  void opened() override;

 private:
  Rows heading();
  Rows amounts();
  Item slotGroup(const QString& title, SlotGroup which, int columns);
  void transfer();
  void lock();

  Slots slots_;  ///< As they were when the screen opened.
};

}  // namespace qorin::payroll
