#pragma once

#include "shell/forms/browser.h"

namespace qorin::masterdata {

/// A picker with groups on the left and all their members on the right. The arrow keys go between the
/// two lists, and Enter in either accepts.
class TwoListPicker : public Form {
 protected:
  TwoListPicker(Context& context, Settings settings, const Name& groups, GridColumns groupColumns,
                const Name& members, GridColumns memberColumns);

  Browser& groups() const { return *groups_; }
  Browser& members() const { return *members_; }
  /// The buttons that accept and cancel, and further ones after them.
  void pickButtons(const std::vector<Item>& more = {});

 private:
  Browser* groups_;
  Browser* members_;
};

}  // namespace qorin::masterdata
