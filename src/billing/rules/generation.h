#pragma once

#include "billing/rules/side.h"
#include "shell/rules/logerror.h"

namespace qorin::billing {

/// A month of one company or, while `company` is empty, of all.
struct BillMonth {
  int year = 0;
  int month = 0;
  QString company;

  BillMonth previous() const {
    return month == 1 ? BillMonth{year - 1, 12, company} : BillMonth{year, month - 1, company};
  }
};

struct Period {
  Date first;
  Date last;
};

/// Ends on the closing day, or on the month's last; starts the day after the period before it ends.
Period periodOf(const BillMonth& month, int closingDay);
Query billsOf(Database& database, const Side& side, const BillMonth& month);

/// Makes or refills the month's bills from the vouchers and the previous month's bills as they stand
/// now. A bill that should go but has lines stays as it is and is logged, once for each line.
void generateBills(Database& database, const Side& side, const BillMonth& month, logerror& kept);

}  // namespace qorin::billing
