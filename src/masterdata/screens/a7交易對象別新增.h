/*
 * Declares the small dialog that adds one partner kind.
 */
#pragma once

#include "shell/forms/form.h"

namespace qorin::masterdata {

class a7交易對象別新增 : public Form {
 public:
  explicit a7交易對象別新增(Context& context);

 private:
  void confirm();
};

}  // namespace qorin::masterdata
