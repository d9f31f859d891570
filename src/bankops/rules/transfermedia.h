#pragma once

#include "shell/rules/media.h"

namespace qorin::bankops {

struct TransferTotals {
  int 入帳筆數 = 0;
  Decimal 入帳總金額;
  int 扣款筆數 = 0;
  Decimal 扣款總金額;
};
/// A transfer of neither kind counts nowhere, nor one that `counts` leaves out.
TransferTotals totalsOf(std::span<const Row> transfers, const std::function<bool(const Row&)>& counts = {});

/// What one diskette's transfers have in common.
struct TransferTerms {
  Date 轉帳日期;
  Date 預定扣帳日;
  Row account;  ///< The company's row of `bank`; blank when there is none.
};

/// The diskette of these transfers, which come in number order: MEDIA8.DAT, mededi.dat and MEDIA.DAT.
/// Every fault of every transfer is logged; a batch with faults is not to be sent.
MediaBatch transferBatch(RowSet transfers, const TransferTerms& terms, logerror& errors);

}  // namespace qorin::bankops
