/*
 * Declares the voucher screen that sales and purchases share.
 */
#pragma once

#include "billing/rules/side.h"
#include "shell/forms/baseform.h"

namespace qorin::billing {

/// d1銷貨單 and f1進貨單
class VoucherScreen : public baseform {
 public:
  VoucherScreen(Context& context, const Side& side);

 protected:
  void newinit() override;
  QString newcode() override;

 private:
  Rows heading();
  Rows amounts();
  grid1* makeLines();
  GridColumns browseColumns();

  Query branches() const;
  void takeOnlyBranch();
  void lookUpGoods();
  void recsum();
  void calc();
  void print();

  // Must stay declared before lines_: members are initialised in this order, and makeLines() reads
  // side_.
  const Side& side_;
  grid1* lines_;
  QString codeOnEntry_;
};

}  // namespace qorin::billing
