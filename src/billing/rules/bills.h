#pragma once

#include "billing/rules/side.h"

/// A bill and its lines. Lines are written as they are entered, and each write that bears on the sums
/// takes them from the lines as they are stored at that moment.
namespace qorin::billing {

Query linesOf(Database& database, const Side& side, const QString& billNumber);

/// Sets `本期結欠` from the total, the discount and what was settled.
void computeBalance(const Side& side, Row& bill);
/// Readies an edited bill to be written, in the caller's transaction: its lines follow a changed
/// number, and its sums follow its lines.
void prepareBill(Database& database, const Side& side, const Row& asRead, Row& edited);
/// What the user changed on a bill as read, put on the bill as it is stored now. Refused when someone
/// else changed the same field meanwhile.
Row withEdits(const Side& side, const Row& asRead, const Row& edited, const Row& stored);
/// Writes what the user changed on a bill, with fresh sums, over the bill as it is stored now.
Row recomputeBill(Database& database, const Side& side, const Row& asRead, const Row& edited);

void addLine(Database& database, const Side& side, const QString& billNumber);
void writeLine(Database& database, const Side& side, const Row& asRead, const Row& edited);
/// The note that settles the line; none when it was deleted, even if its serial has been given out again.
std::optional<Row> noteOf(Database& database, const Side& side, const Row& line);
/// Refuses a line that has a note or was handed to the bank.
void requireDeletable(Database& database, const Side& side, const Row& line);
void deleteLine(Database& database, const Side& side, const Row& line);
/// Refuses a bill that has lines.
void requireNoLines(Database& database, const Side& side, const QString& billNumber);

/// Links the line to the note and copies the note's figures.
void settleLine(Database& database, const Side& side, const Row& line, const Row& note);
/// What a new note for the bill starts with: the partner and the memo.
Assignments noteFor(Database& database, const Side& side, const Row& bill);
/// The bill's year and month, these words, and its number.
QString memoOf(const Row& bill, const char* words);

}  // namespace qorin::billing
