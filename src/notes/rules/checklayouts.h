#pragma once

#include "platform/store/database.h"

/// Changes to the check layouts, the rows of `chkfmt` in the check database.
namespace qorin::notes {

/// One sheet of one layout.
struct Sheet {
  QString layout;
  int sheetno = 0;
  bool operator==(const Sheet&) const = default;
};

/// Gives the layout an unplaced row for each data field that it lacks.
void generateLayout(Database& checks, const QString& layout);
void deleteSheet(Database& checks, const Sheet& sheet);
/// Adds a copy of each row of the source to those that the target has.
void pasteSheet(Database& checks, const Sheet& source, const Sheet& target);
/// Answers the copy.
Row duplicateLayoutRow(Database& checks, const Row& row);

}  // namespace qorin::notes
