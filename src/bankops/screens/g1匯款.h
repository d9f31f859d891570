/*
 * Declares the remittance entry screen, which fills in the hooks of RemittanceForm for `rmts`.
 */
#pragma once

#include "bankops/screens/remittanceform.h"

namespace qorin::bankops {

class g1匯款 : public RemittanceForm {
 public:
  explicit g1匯款(Context& context);

  void deleteRow() override { deleteRange(database().from("rmts")); }

 protected:
  // Read from the configuration at each call and not from the row, so the tick holds beyond the
  // remittance on show.
  bool isFreeOfFees() const override { return cfg(database()).flag("不計手續郵電費"); }
  bool partnerByCode() override;
  bool beforesave() override;

 private:
  bool checkBranch();
  void generate();
  void openMedia();
};

}  // namespace qorin::bankops
