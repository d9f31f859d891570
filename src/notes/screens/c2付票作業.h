#pragma once

#include "notes/screens/noteform.h"

namespace qorin::notes {

/// The checks and promissory notes that the company issues, with their voucher lines.
class c2付票作業 : public IssuedNoteForm {
 public:
  explicit c2付票作業(Context& context);

  void newRow() override;

 protected:
  bool beforesave() override;

 private:
  Rows noteRows();
  Rows voucherRows();
  void addBrowsePage();
  void findNumber();
  void cashInBulk();
  void printNote();

  grid1* vouchers_ = nullptr;
  QString foundSerial_;
};

}  // namespace qorin::notes
