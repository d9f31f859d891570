/*
 * A form that lets the user choose and print a customer report.
 */
#pragma once

#include "shell/forms/form.h"

namespace qorin::masterdata {

class a2客戶印表 : public Form {
 public:
  explicit a2客戶印表(Context& context);

 private:
  void print();
};

}  // namespace qorin::masterdata
