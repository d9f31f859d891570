#pragma once

#include "billing/rules/side.h"

namespace qorin::billing {

/// How the bank pays a supplier: by remittance to another bank, by transfer within the home bank.
enum class Route { Remittance, Transfer };

/// The payable lines that wait to be paid that way, as rows of `billpayr` or `billpayk`.
RowSet waitingLines(Database& database, Route route);

/// Makes a remittance or transfer of each of these rows and marks its line. A line that was handed
/// over or deleted meanwhile is passed over; one that has changed refuses them all.
void handOver(Database& database, Route route, const RowSet& ticked);

}  // namespace qorin::billing
