/*
 * Declares the dialog that prints the salary data list.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h2薪資資料列印 : public PeriodForm {
 public:
  explicit h2薪資資料列印(Context& context);
};

}  // namespace qorin::payroll
