/*
 * Declares the period dialog whose constructor sets up attendance generation.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h7月出勤產生 : public PeriodForm {
 public:
  explicit h7月出勤產生(Context& context);
};

}  // namespace qorin::payroll
