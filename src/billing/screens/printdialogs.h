#pragma once

#include "billing/screens/selectiondialog.h"

/// Each stays open after printing, for the next selection.
namespace qorin::billing {

class d1銷貨單列印 : public Form {
 public:
  d1銷貨單列印(Context& context, const QString& number);
};

/// d1銷貨日報表 and f1進貨日報表
class VoucherListDialog : public SelectionDialog {
 public:
  VoucherListDialog(Context& context, const Side& side);
};

/// d2應收帳單列印 and f2應付帳單列印
class BillSummaryDialog : public SelectionDialog {
 public:
  BillSummaryDialog(Context& context, const Side& side);
};

/// d3客戶對帳單 and f3廠商對帳單
class StatementDialog : public SelectionDialog {
 public:
  StatementDialog(Context& context, const Side& side);
};

/// d4收款明細表 and f4付款明細表
class SettlementsDialog : public SelectionDialog {
 public:
  SettlementsDialog(Context& context, const Side& side);
};

}  // namespace qorin::billing
