/*
 * Declares the transfer entry screen, which adds template and diskette actions to TransferForm and
 * its own rules for deleting, saving and taking a partner.
 */
#pragma once

#include "bankops/screens/transferform.h"

namespace qorin::bankops {

class g3轉帳 : public TransferForm {
 public:
  explicit g3轉帳(Context& context);

  void deleteRow() override;

 protected:
  bool partnerByCode() override;
  bool beforesave() override;

 private:
  void generate();
  void openMedia();
};

}  // namespace qorin::bankops
