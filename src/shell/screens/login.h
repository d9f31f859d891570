#pragma once

#include "shell/forms/form.h"

namespace qorin {

/// Asks who is there and loads that user's rights. False when the user leaves the system instead.
bool login(Context& context);

/// The dialog that changes the password of the user who is logged in.
class syspass : public bsform {
 public:
  explicit syspass(Context& context);

 private:
  bool checkOld();
  void store();

  bool oldMatched_ = false;
};

}  // namespace qorin
