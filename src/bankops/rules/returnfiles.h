#pragma once

#include "shell/rules/logerror.h"
#include "shell/rules/workstation.h"

/// The files that the bank hands back. Each import is one transaction, and is refused, changing
/// nothing, when its file cannot be read. Lines that cannot be handled are logged; the rest count.
namespace qorin::bankops {

/// Reads the account statement "usrdk." into `cnl` and marks the checks that it debits as cashed.
void importStatement(Workstation& station, QChar drive, logerror& errors);

/// Reads the collection results "trf9.dat" into `trcnl` and marks their notes as cashed, bounced or
/// taken back.
void importCollectionResults(Workstation& station, QChar drive, logerror& errors);

}  // namespace qorin::bankops
