#pragma once

#include "shell/forms/form.h"

namespace qorin::notes {

/// Takes the printed mark off a range of notes, so that they can be edited and printed again.
class c2票據還原 : public Form {
 public:
  explicit c2票據還原(Context& context);
};

}  // namespace qorin::notes
