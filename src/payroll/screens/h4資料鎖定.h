/*
 * Declares the dialog that locks or unlocks a pay run.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h4資料鎖定 : public PeriodForm {
 public:
  h4資料鎖定(Context& context, const PayRun& run);
};

}  // namespace qorin::payroll
