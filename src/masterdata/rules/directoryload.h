#pragma once

#include "shell/rules/workstation.h"

namespace qorin::masterdata {

/// Replaces the whole directory by the bank's file, all or nothing; `bif` keeps the file's records. A
/// bare name is looked for in the program folder. Refused while another workstation is at work.
void loadDirectory(Workstation& station, const QString& txtfile);

}  // namespace qorin::masterdata
