/*
 * Declares the period dialog whose constructor sets up the attendance printout.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h7月出勤印表 : public PeriodForm {
 public:
  explicit h7月出勤印表(Context& context);
};

}  // namespace qorin::payroll
