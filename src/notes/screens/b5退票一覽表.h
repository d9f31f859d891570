#pragma once

#include "notes/screens/listform.h"

namespace qorin::notes {

/// Lists the bounced notes.
class b5退票一覽表 : public ListForm {
 public:
  explicit b5退票一覽表(Context& context);
};

}  // namespace qorin::notes
