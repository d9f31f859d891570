#pragma once

#include "shell/forms/browser.h"

namespace qorin::bankops {

/// The log of diskettes written and return files read.
class g7媒體查詢 : public Form {
 public:
  explicit g7媒體查詢(Context& context);

  void reactivated() override;

 protected:
  void opened() override { showNewest(); }

 private:
  void showNewest();
  void browse();
  void restore();
  void purge();

  Browser* log_;
};

}  // namespace qorin::bankops
