/*
 * Declares the dialog that purges the transaction log up to a number.
 */
#pragma once

#include "shell/forms/form.h"

namespace qorin::bankops {

class g7媒體記錄刪除 : public Form {
 public:
  explicit g7媒體記錄刪除(Context& context);

 private:
  void purge();
};

}  // namespace qorin::bankops
