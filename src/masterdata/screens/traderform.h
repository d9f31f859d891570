#pragma once

#include "masterdata/rules/masters.h"
#include "shell/forms/baseform.h"

namespace qorin::masterdata {

/// What the screens of customers and suppliers share. After a save or a delete, closing the screen
/// brings the partner index into step.
class TraderForm : public baseform {
 protected:
  TraderForm(Context& context, Settings settings, PartnerIndex index);

  Item shortNameBox(const QString& label);
  Item closingDayBox();
  /// The branch, its name and the account.
  Rows paymentAccount();
  void proposeClosingDay();

  void aftersave() override { touched_ = true; }
  void closed() override;

 private:
  void checkClosingDay();

  PartnerIndex index_;
  bool touched_ = false;
};

}  // namespace qorin::masterdata
