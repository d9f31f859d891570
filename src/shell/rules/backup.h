#pragma once

#include "shell/rules/progress.h"
#include "shell/rules/workstation.h"

namespace qorin {

/// Copies the files of the main database folder into `target`, a drive path or an absolute one, which
/// is made if it is missing. Goes on past a file that fails, and answers the message of each such.
QStringList backUp(Workstation& station, const QString& target, Progress& progress);

}  // namespace qorin
