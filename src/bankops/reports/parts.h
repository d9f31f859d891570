#pragma once

#include "platform/report/report.h"
#include "platform/store/condition.h"

/// What the reports of remittances and transfers share.
namespace qorin::bankops {

/// The days of a list, both included. Rows without a date are never among them.
struct Period {
  Date start;
  Date end;
};
Condition within(const Name& dateField, const Period& period);

/// A text without the blanks around it, half-width or full-width.
report::Column stripped(QString heading, Name field);

/// The records of a media file, numbered in `序`, with these fields of digits read back as amounts.
RowSet withAmounts(const RowSet& records, const Names& amountFields);

/// The closing words and seals of a list that goes to the bank with a diskette.
report::Lines submissionFoot(const QString& request);

}  // namespace qorin::bankops
