#pragma once

#include "shell/forms/grid.h"

namespace qorin::payroll {

/// Finds an employee by the start of the name.
class 姓名搜尋 : public Form {
 public:
  explicit 姓名搜尋(Context& context);

  /// The employee's code; empty when none was chosen.
  QString choose() { return exec() ? chosen_ : QString(); }

 private:
  bool search();
  void chooseCurrent();

  Grid* list_;
  QString chosen_;
};

}  // namespace qorin::payroll
