#pragma once

#include "shell/rules/logerror.h"
#include "shell/rules/workstation.h"

namespace qorin::masterdata {

/// Replaces the whole directory by the bank's file, all or nothing; `bif` keeps the file's records. A
/// bare name is looked for in the program folder. Refused while another workstation is at work.
/// A file with lines that do not fit the layout changes nothing: the lines are logged, answering false.
bool loadDirectory(Workstation& station, const QString& txtfile, logerror& errors);

}  // namespace qorin::masterdata
