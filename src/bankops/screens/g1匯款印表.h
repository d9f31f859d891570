/*
 * Declares the dialog that prints the remittance lists.
 */
#pragma once

#include "shell/forms/form.h"

namespace qorin::bankops {

class g1匯款印表 : public Form {
 public:
  explicit g1匯款印表(Context& context);
};

}  // namespace qorin::bankops
