#pragma once

#include "platform/store/database.h"

/// The rows of the lists of notes and check books, each with its company account beside it.
namespace qorin::notes {

/// Both days are included.
struct Period {
  Date from;
  Date to;
};

/// One company account by its code, or every account. No note matches a blank code.
using AccountFilter = std::optional<QString>;

RowSet uncashedReceived(Database& database, Period expectedCashing, const AccountFilter& account);
RowSet cashedReceived(Database& database, Period cashing, const AccountFilter& account);
/// Notes of every state, by `收票日期` or by `託收日期`.
RowSet receivedBy(Database& database, const Name& date, Period period);
RowSet bouncedNotes(Database& database, Period due);

RowSet uncashedIssued(Database& database, Period due, const AccountFilter& account);
RowSet cashedIssued(Database& database, Period due, const AccountFilter& account);
RowSet issuedIn(Database& database, Period issue);

enum class Cashing { Uncashed = 1, Cashed = 2 };
/// Received and issued notes together, by due date.
RowSet noteSummary(Database& database, Period due, Cashing cashing);

struct NoteKinds {
  bool issued = true;
  bool received = true;
};
/// The uncashed notes due by that day: issued ones (`io` "1") ahead of received ones, by partner.
RowSet uncashedByPartner(Database& database, Date until, NoteKinds kinds);

RowSet checkBooks(Database& database, bool usedUp);

}  // namespace qorin::notes
