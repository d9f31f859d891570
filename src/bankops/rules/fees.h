#pragma once

#include "platform/store/row.h"

/// What the bank charges for a remittance. `settings` is the row of `cfg`.
namespace qorin::bankops {

struct Fees {
  Decimal 手續費;
  Decimal 郵電費;

  bool operator==(const Fees&) const = default;
};

/// Each setting, raised by 5 for every started million above two million. A setting of 0 stays 0.
Fees remittanceFees(const Row& settings, Decimal amount);
/// For payable bills handed to the bank: a setting of 0 is raised too, and no fee is ever waived.
Fees handOverFees(const Row& settings, Decimal amount);

/// Stores the fees in a remittance or a template, and its `總金額`.
void charge(Row& remittance, const Fees& fees);
/// `總金額` from the amount and the fees as they stand.
void addUp(Row& remittance);
/// The other way round: the amount is what these fees leave of `總金額`.
void chargeOutOfTotal(Row& remittance, const Fees& fees);
Fees feesOf(const Row& remittance);

}  // namespace qorin::bankops
