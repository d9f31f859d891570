#pragma once

#include "shell/rules/workstation.h"

/// What a change of structure alone cannot mend in the data of earlier releases. Each fix is one
/// transaction, and a start that was interrupted does not apply it twice.
namespace qorin {

/// Before the upgrade, while FIXVER.TXT is below the level.
void prefix(Workstation& station, const QString& newversion);
/// After it; raises FIXVER.TXT to the level.
void fix(Workstation& station, const QString& newversion);
/// Earlier releases counted the kinds of sales tax from 0.
void UPG稅額(Database& database);

}  // namespace qorin
