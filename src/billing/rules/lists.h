#pragma once

#include "billing/rules/generation.h"

/// The result sets of the prints. Each carries the fields of the related rows that its paper shows;
/// a partner's are named after its kind (客戶, 客戶全銜, 客戶地址, 客戶統編, 客戶電話).
namespace qorin::billing {

/// One row for each line of the sales vouchers in the range of numbers.
RowSet printedVouchers(Database& database, const QString& first, const QString& last);
RowSet voucherList(Database& database, const Side& side, const Period& dates, const QString& company);
RowSet billSummary(Database& database, const Side& side, const BillMonth& month);
/// One row for each line of each voucher behind each bill. An empty partner means all.
RowSet statements(Database& database, const Side& side, const BillMonth& month, const QString& partner);
/// The collection or payment lines of a range of dates.
RowSet settlements(Database& database, const Side& side, const Period& dates);

}  // namespace qorin::billing
