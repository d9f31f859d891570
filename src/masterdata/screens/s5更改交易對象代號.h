/*
 * Declares the dialog that changes one partner's code.
 */
#pragma once

#include "shell/forms/form.h"

namespace qorin::masterdata {

class s5更改交易對象代號 : public Form {
 public:
  explicit s5更改交易對象代號(Context& context);

 private:
  void confirm();
};

}  // namespace qorin::masterdata
