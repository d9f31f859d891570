#pragma once

#include "shell/rules/workstation.h"

namespace qorin {

/// Gives a program folder without databases its first ones. A database folder that exists is never
/// touched, whatever state it is in.
void install(Workstation& station);

}  // namespace qorin
