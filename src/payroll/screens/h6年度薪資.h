/*
 * Declares the dialog for the yearly pay list.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h6年度薪資 : public PeriodForm {
 public:
  explicit h6年度薪資(Context& context);
};

}  // namespace qorin::payroll
