#pragma once

#include "shell/rules/progress.h"
#include "shell/rules/workstation.h"

namespace qorin {

/// Brings the program folder's data to this release, opens them and reads the settings.
void prepareData(Workstation& station, Progress& progress);

}  // namespace qorin
