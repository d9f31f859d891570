#pragma once

#include "payroll/rules/period.h"
#include "shell/forms/context.h"

namespace qorin::payroll {

enum class Deletion { Nothing = 0, ThisRecord = 1, WholePeriod = 2 };

/// Both ask whether the record shown is to go, or all of its period.
Deletion h4月薪刪除(Context& context, const PayRun& run);
Deletion h7月出勤刪除(Context& context, const Month& month);

}  // namespace qorin::payroll
