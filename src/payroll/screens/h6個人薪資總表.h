/*
 * Declares the dialog for the personal pay summary.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h6個人薪資總表 : public PeriodForm {
 public:
  explicit h6個人薪資總表(Context& context);
};

}  // namespace qorin::payroll
