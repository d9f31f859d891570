#pragma once

#include "notes/screens/listform.h"

namespace qorin::notes {

/// Prints the discount application again.
class 票貼申請單一覽 : public ListForm {
 public:
  explicit 票貼申請單一覽(Context& context);
};

}  // namespace qorin::notes
