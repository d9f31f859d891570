/*
 * Declares the dialog that chooses and prints the staff lists.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h1人事資料列印 : public PeriodForm {
 public:
  explicit h1人事資料列印(Context& context);
};

}  // namespace qorin::payroll
