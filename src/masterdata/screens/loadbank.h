#pragma once

#include "shell/forms/form.h"

namespace qorin::masterdata {

/// Loads the bank's directory file.
class loadbank : public Form {
 public:
  /// What the menu runs: closes every screen, asks, and then shows this one.
  static void offer(Context& context);

 private:
  explicit loadbank(Context& context);

  void browse();
  void load();
};

}  // namespace qorin::masterdata
