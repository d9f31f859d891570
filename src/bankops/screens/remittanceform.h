#pragma once

#include "bankops/rules/fees.h"
#include "bankops/screens/paymentform.h"

namespace qorin::bankops {

/// The boxes and rules of a remittance, be it a real one or a template.
class RemittanceForm : public PaymentForm {
 protected:
  RemittanceForm(Context& context, Settings settings);

  Item branchBox();
  Item nameBox();
  Item idBox();
  Item amountBox();
  Item feeBox(const Name& fee);
  Item applicantBox();

  virtual bool isFreeOfFees() const = 0;
  Fees feesFor(Decimal amount) const;
  /// Works out the fees and the total from the amount.
  void calc();

  /// False when the payee is not on file.
  bool takePartner();
  void newinit() override;

 private:
  void findpartner();
};

}  // namespace qorin::bankops
