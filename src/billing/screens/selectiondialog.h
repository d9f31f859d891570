#pragma once

#include "billing/rules/generation.h"
#include "shell/forms/form.h"

namespace qorin::billing {

/// What the dialogs of vouchers and bills ask for: a month or a range of dates, a company, a partner.
class SelectionDialog : public Form {
 protected:
  SelectionDialog(Context& context, const Side& side, const QString& caption, int right = 0);

  /// "帳單年月:" with its two boxes, which refuse a wrong month.
  std::vector<Item> monthItems();
  /// A list that may stay blank, with the chosen one's short name beside it.
  std::vector<Item> companyItems(bool typed = false);
  std::vector<Item> partnerItems();
  void printButtons(Action print);

  BillMonth month() const;
  Period dates() const;
  bool checkYear() const;
  bool checkMonth() const;

  const Side& side_;
};

}  // namespace qorin::billing
