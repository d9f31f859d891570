#pragma once

#include "payroll/screens/employeeform.h"

namespace qorin::payroll {

class h2薪資基本資料 : public EmployeeForm {
 public:
  explicit h2薪資基本資料(Context& context);

 protected:
  void compute() override;
  bool beforesave() override { return touched_ = true; }
  void closed() override;

 private:
  Rows salaryData();
  Rows insuranceData();
  void assumeMonthlyWage();
  void warnOfOtherBank();

  Slots subjcalc_;  ///< The fixed slots as they were when the screen opened.
  bool touched_ = false;
};

}  // namespace qorin::payroll
