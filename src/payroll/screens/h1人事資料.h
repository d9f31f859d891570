/*
 * Declares the personnel screen, whose save and delete hooks share one flag with closed() to put
 * off the index rebuild.
 */
#pragma once

#include "payroll/screens/employeeform.h"

namespace qorin::payroll {

class h1人事資料 : public EmployeeForm {
 public:
  explicit h1人事資料(Context& context);

 protected:
  void aftersave() override { touched_ = true; }
  void afterdelete() override { touched_ = true; }
  void closed() override;

 private:
  Rows personalData();
  bool checkId();
  void offerContactAddress();

  bool touched_ = false;
};

}  // namespace qorin::payroll
