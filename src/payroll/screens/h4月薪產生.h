#pragma once

#include "payroll/rules/payruns.h"
#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h4月薪產生 : public PeriodForm {
 public:
  explicit h4月薪產生(Context& context);

  /// None when the user cancelled.
  std::optional<Generation> ask();
};

}  // namespace qorin::payroll
