#pragma once

#include "shell/forms/grid.h"

namespace qorin {

/// A grid over a stored table. It holds only a window of rows around the current one, read by key,
/// so it is as quick and as small over a million rows as over a hundred.
class Browser : public Grid {
 public:
  /// Reads nothing yet.
  Browser(Form& form, Query query, GridColumns columns);

  /// Shows other rows, standing on the given one or on the first.
  void setQuery(const Query& query, const std::optional<Row>& row = {});
  const Query& query() const { return query_; }
  /// Reads the rows around this one and stands on it or, when it is gone, on the next. Without a
  /// row, on the first.
  void standOn(const std::optional<Row>& row);
  /// Stands on the first row that is wanted. Without one no row is current, and the view shows the
  /// first that is `near`.
  void seek(const Condition& wanted, const Condition& near = {});
  /// Reads the rows anew, staying where it is.
  void reload();

 protected:
  void moveBy(int distance) override;

 private:
  int load(const std::optional<Row>& around);
  /// Moves the window when the view has come near one of its ends.
  void slide();

  Query query_;
  bool moreAbove_ = false;
  bool moreBelow_ = false;
};

}  // namespace qorin
