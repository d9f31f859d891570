#pragma once

#include "shell/forms/grid.h"

namespace qorin {

/// The filter builder.
class 搜尋條件設定 : public Form {
 public:
  /// The caller keeps `conditions`, so that the next opening shows those of the last.
  搜尋條件設定(Context& context, Query workdb, std::optional<RowSet>& conditions);

  /// The new filter, which passes every row when filtering was stopped; none when the user cancelled.
  std::optional<Condition> choose();

 private:
  void setDefaults();
  bool checkValue();
  void offerCondition();
  void filter();

  Query workdb_;
  Grid* grid_;
  Condition chosen_;
};

}  // namespace qorin
