#pragma once

#include "shell/forms/form.h"

namespace qorin::notes {

/// Marks every issued note that has fallen due as cashed.
class c2票據兌現 : public bsform {
 public:
  explicit c2票據兌現(Context& context);
};

}  // namespace qorin::notes
