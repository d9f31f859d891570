#pragma once

#include "shell/rules/system.h"

/// Looking back at the media transactions, the rows of `logfile`.
namespace qorin::bankops {

/// The rows that carry the transaction's number and that this user may see; none for an unknown code.
/// Refused for a transaction that was restored.
std::optional<RowSet> coveredRows(Database& database, const System& osystem, const Row& logged);

/// Makes the rows of a diskette unsent and marks the transaction, all or nothing. Refused for an import.
void restoreTransaction(Database& database, const Row& logged);

/// Deletes the log up to the typed number, but never its newest row, which the numbering goes on from.
/// True when that row was asked for and kept.
bool purgeLog(Database& database, const QString& typedNumber);

}  // namespace qorin::bankops
