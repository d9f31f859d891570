/*
 * Declares the template screen for remittances, which reads its freedom from fees from a form
 * variable.
 */
#pragma once

#include "bankops/screens/remittanceform.h"

namespace qorin::bankops {

class g2匯款設定 : public RemittanceForm {
 public:
  explicit g2匯款設定(Context& context);

 protected:
  bool isFreeOfFees() const override { return vars().flag("不計手續費郵電費"); }
  bool partnerByCode() override;
  bool beforesave() override;
};

}  // namespace qorin::bankops
