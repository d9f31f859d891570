#pragma once

#include "notes/screens/listform.h"

namespace qorin::notes {

/// Lists the check books.
class c1支票本列印 : public ListForm {
 public:
  explicit c1支票本列印(Context& context);
};

}  // namespace qorin::notes
