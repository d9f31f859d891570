#pragma once

#include "shell/rules/media.h"

/// Handing received notes to the home bank, for collection or for discounting.
namespace qorin::notes {

enum class Batch { Ordinary = 1, Discounted = 2 };

/// The unsent, unsettled notes deposited at the home bank, in serial order. A blank account stands
/// for every account.
RowSet collectionCandidates(Database& database, const QString& account, Batch batch);

/// The diskette of these notes. Whatever the bank would not take is logged.
MediaBatch collectionBatch(Database& database, const RowSet& notes, Date today, logerror& errors);

/// The records of a diskette, with their amount and due date read back as `金額` and `到期日`.
RowSet submittedRecords(const MediaBatch& written);

/// The rows of the discount application: for a diskette just written, and for the notes sent between
/// two days.
RowSet discountedNotes(Database& database, const MediaBatch& written);
RowSet discountedNotes(Database& database, Date from, Date to);

}  // namespace qorin::notes
