/*
 * Declares the pay printing dialog, whose report buttons share the period check in printButton().
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h4薪資印表 : public PeriodForm {
 public:
  explicit h4薪資印表(Context& context);

 private:
  Item printButton(const QString& caption, std::function<Printout()> make);
  Printout application();
};

}  // namespace qorin::payroll
