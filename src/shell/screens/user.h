#pragma once

#include "shell/forms/baseform.h"
#include "shell/rules/editions.h"

namespace qorin {

/// Users and their rights. Each edition shows the rights that its menu uses.
class user : public baseform {
 public:
  user(Context& context, const Edition& edition);

 protected:
  void newinit() override;
  void refreshing() override;

 private:
  void setAll(Access access);

  std::vector<int> rights_;
  std::vector<int> granted_;
  std::vector<class 使用權限*> controls_;
};

}  // namespace qorin
