#pragma once

#include "platform/store/database.h"

/// What every screen that edits a received note (a row of `chki`) does to it.
namespace qorin::notes {

/// One way in which a received note ends.
struct Outcome {
  const char* flag;
  const char* date;
};
inline constexpr Outcome kCashed{"已兌現", "兌現日期"};
inline constexpr Outcome kTakenBack{"領回", "領回日期"};
inline constexpr Outcome kBounced{"退票", "退票日期"};

/// The due date plus the interval of the settings; today stands in for a past or empty due date.
Date expectedCashingDate(Database& database, Date due, Date today);

/// A new note whose number has just been typed: received today, without other dates or flags.
void startReceivedNote(Row& note, Date today);

/// Sets the outcome, dated today unless it has a date, and clears those that it excludes: a cashed
/// note is neither taken back nor bounced.
void markOutcome(Row& note, const Outcome& outcome, Date today);

/// The complaint about the first of number, amount and deposit account that is missing, if any.
QString missingFromReceivedNote(const Row& note);

}  // namespace qorin::notes
