#pragma once

#include "billing/rules/generation.h"
#include "platform/report/report.h"

/// Each prints the result set of the same subject in billing/rules/lists.h.
namespace qorin::billing {

report::Report 出貨單();
/// outrpt, txirpt
report::Report voucherListReport(const Side& side, const Period& dates, const QString& company);
/// billsal, billpay
report::Report billSummaryReport(const Side& side, const BillMonth& month);
/// salout, saltxi
report::Report statementReport(const Side& side, const BillMonth& month);
/// d4收款明細表, f4付款明細表
report::Report settlementsReport(const Side& side, const Period& dates);

}  // namespace qorin::billing
