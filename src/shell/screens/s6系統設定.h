#pragma once

#include "shell/forms/form.h"

namespace qorin {

/// The settings that users may change; each is stored as its box is left.
class s6系統設定 : public Form {
 public:
  explicit s6系統設定(Context& context);

 protected:
  bool mayClose() override;
  void closed() override;
};

}  // namespace qorin
