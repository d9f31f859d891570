#pragma once

#include "platform/store/database.h"

namespace qorin::billing {

/// Selling and buying are one design under two sets of names. This is one such set.
struct Side {
  bool isSales = false;

  QString partnerKind;  ///< 客戶
  Name partners;
  Name partnerCode;

  QString voucherName;  ///< 銷貨單
  int voucherRight = 0;
  Name vouchers;
  Name voucherLines;
  Name voucherView;
  Name voucherNumber;
  Name voucherDate;
  Name due;
  Name advance;
  Name open;
  Name goodsPrice;  ///< The field of `pro` that proposes a line's price.
  Name autoNumberSetting;

  QString billName;  ///< 應收帳單
  int billRight = 0;
  Name bills;
  Name billLines;
  Name cashSum;
  Name noteSum;
  Name bankSum;
  Name settledSum;

  QString settling;  ///< 收款
  Name lineDate;
  Name lineBankAmount;
  Name lineNote;
  Name notes;
};

const Side& sales();
const Side& purchases();

}  // namespace qorin::billing
