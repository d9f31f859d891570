#pragma once

#include "shell/forms/browser.h"

namespace qorin::bankops {

/// Reads the bank's return files, and shows the lines of the last of each.
class g6銷帳 : public Form {
 public:
  explicit g6銷帳(Context& context);

 protected:
  void opened() override { showLines(); }
  void pageChanged(int /*position*/) override { showLines(); }

 private:
  GridColumns statementColumns();
  void readDiskette();
  void showLines();

  Browser* statement_;
  Browser* results_;
};

}  // namespace qorin::bankops
