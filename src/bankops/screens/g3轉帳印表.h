/*
 * Declares the dialog that picks a period and memo for transfer lists.
 */
#pragma once

#include "shell/forms/form.h"

namespace qorin::bankops {

class g3轉帳印表 : public Form {
 public:
  explicit g3轉帳印表(Context& context);
};

}  // namespace qorin::bankops
