#pragma once

#include "notes/screens/listform.h"

namespace qorin::notes {

/// Lists the uncashed notes partner by partner.
class c6交易對象未兌現票據 : public ListForm {
 public:
  explicit c6交易對象未兌現票據(Context& context);
};

}  // namespace qorin::notes
