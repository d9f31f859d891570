#pragma once

#include "platform/store/database.h"

/// What is looked up in and done to many issued notes (rows of `chko`) at once.
namespace qorin::notes {

inline constexpr int kMostVoucherLines = 16;

/// The note of that number or, when none has it, of the next higher one.
std::optional<Row> noteFrom(Database& database, const QString& number);

/// Marks every uncashed note that is due by that day as cashed.
void cashDueNotes(Database& database, Date until);

/// Locks these notes, whatever has become of them since they were read: their paper exists.
void markPrinted(Database& database, const RowSet& notes);
/// Unlocks the notes between two numbers of one series.
void resetPrinted(Database& database, const QString& from, const QString& to);

}  // namespace qorin::notes
