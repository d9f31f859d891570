#pragma once

#include "notes/screens/listform.h"

namespace qorin::notes {

/// Lists the notes received, or sent for collection, in a period.
class b4應收票據一覽表 : public ListForm {
 public:
  explicit b4應收票據一覽表(Context& context);
};

}  // namespace qorin::notes
