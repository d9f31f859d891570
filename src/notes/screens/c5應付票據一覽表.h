#pragma once

#include "notes/screens/listform.h"

namespace qorin::notes {

/// Lists the notes issued in a period.
class c5應付票據一覽表 : public ListForm {
 public:
  explicit c5應付票據一覽表(Context& context);
};

}  // namespace qorin::notes
