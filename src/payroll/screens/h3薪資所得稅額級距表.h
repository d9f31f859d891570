/*
 * Declares the tax bracket form, whose delete handler works on the grid's current row.
 */
#pragma once

#include "shell/forms/browser.h"

namespace qorin::payroll {

class h3薪資所得稅額級距表 : public Form {
 public:
  explicit h3薪資所得稅額級距表(Context& context);

 private:
  void deleteCurrent();

  Browser* brackets_ = nullptr;
};

}  // namespace qorin::payroll
