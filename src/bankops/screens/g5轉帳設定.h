/*
 * Declares the form for recurring transfer templates, built on TransferForm's shared boxes.
 */
#pragma once

#include "bankops/screens/transferform.h"

namespace qorin::bankops {

class g5轉帳設定 : public TransferForm {
 public:
  explicit g5轉帳設定(Context& context);

 protected:
  bool partnerByCode() override;
  bool beforesave() override;

 private:
  void nameLeft();

  // Set by typing in the name box; nameLeft() reads and clears it.
  bool nameTyped_ = false;
};

}  // namespace qorin::bankops
