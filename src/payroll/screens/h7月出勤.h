/*
 * Declares an employee form that overrides how rows are added and deleted and supplies its own
 * not-found message.
 */
#pragma once

#include "payroll/screens/employeeform.h"

namespace qorin::payroll {

class h7月出勤 : public EmployeeForm {
 public:
  explicit h7月出勤(Context& context);

  void newRow() override;
  void deleteRow() override;

 protected:
  QString notFound(const QString&) const override { return "無此月出勤資料"; }
};

}  // namespace qorin::payroll
