#pragma once

#include "shell/forms/grid.h"

namespace qorin::bankops {

/// The memo codes, edited in place.
class g4轉帳摘要設定 : public Form {
 public:
  explicit g4轉帳摘要設定(Context& context);

  void reactivated() override;

 protected:
  bool mayClose() override;
  void closed() override;

 private:
  void addCode();
  void deleteCode();

  Grid* grid_;
};

}  // namespace qorin::bankops
