#pragma once

#include "platform/store/connection.h"

namespace qorin {

/// One program at a time has the turn of a lock file, which holds nothing. It dies with the program.
class Turn {
 public:
  /// Waits as long as for a database, then is Busy.
  explicit Turn(const QString& lockFile) : connection_(lockFile, OpenMode::Create) {
    connection_.run("PRAGMA journal_mode = MEMORY");
    connection_.run("BEGIN IMMEDIATE");
  }

 private:
  Connection connection_;
};

}  // namespace qorin
