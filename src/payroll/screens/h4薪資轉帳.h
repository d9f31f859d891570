/*
 * Declares the dialog that turns salaries into bank transfers.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h4薪資轉帳 : public PeriodForm {
 public:
  explicit h4薪資轉帳(Context& context);

 private:
  void transfer();
};

}  // namespace qorin::payroll
