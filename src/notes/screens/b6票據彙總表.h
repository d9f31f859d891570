#pragma once

#include "notes/screens/listform.h"

namespace qorin::notes {

/// Lists received and issued notes together.
class b6票據彙總表 : public ListForm {
 public:
  explicit b6票據彙總表(Context& context);
};

}  // namespace qorin::notes
