#pragma once

#include "bankops/screens/paymentform.h"

namespace qorin::bankops {

/// The boxes and rules of a transfer, be it a real one or a template.
class TransferForm : public PaymentForm {
 protected:
  static constexpr const char* kAccountMask = "999-99-999999";
  static constexpr const char* kNotAtHomeBank = "轉帳作業只有岱沐商銀帳號有效";
  static constexpr const char* kNotAHomeAccount = "轉帳帳號非為岱沐商銀帳號";

  /// Salaries are left out for a user without the payroll right.
  TransferForm(Context& context, Settings settings);

  /// The amount, the memo and the kind of entry.
  Rows entryRows();
  /// Gives the row the partner's name and ID, and that account.
  void takeHolder(const Row& partner, const QString& account);
  /// Finds the partner by the typed name and takes it over.
  Search findpartner();

  void duringsave() override;
};

}  // namespace qorin::bankops
