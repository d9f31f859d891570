#pragma once

#include "platform/store/database.h"

namespace qorin::bench {

/// Years of work in a large office: 20,000 partners, 5,000 branches, 200,000 notes, 200,000 vouchers
/// of three lines and 180,000 pay records, with remittances, transfers and bills to match. With a
/// divisor, that many times less, but at least one row of each.
void fillLargeBook(Database& database, int divisor = 1);
/// A new program folder that holds the large book, to time a start on another system.
int layOutLargeOffice(const QString& target);

}  // namespace qorin::bench
