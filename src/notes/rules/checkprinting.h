#pragma once

#include "shell/rules/logerror.h"
#include "shell/rules/workstation.h"

/// What is handed to the outside program chkprint, and what comes back from it.
namespace qorin::notes {

/// The checks or promissory notes between two numbers, in number order. A blank end is open.
RowSet notesInRange(Database& database, const QString& kind, const QString& from, const QString& to);

/// The forms are numbered in advance, so one note out of step would spoil all that follow it. Logs each
/// that is printed, void, or not the next number counted from `from`.
void checkSequence(const RowSet& notes, const QString& from, logerror& errors);

/// One record of `chkdata` for each note, by the print settings.
RowSet checkRecords(Database& database, const RowSet& notes, const Row& settings);

/// Writes the layout and the records to drive C, erases the last result, and answers the argument
/// that chkprint is to be started with.
QString handOver(Workstation& station, const QString& kind, const RowSet& notes);

enum class PrintResult { None, Bad, Printed };
PrintResult printResult(const Drives& drives);

}  // namespace qorin::notes
