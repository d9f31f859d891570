#pragma once

#include "masterdata/screens/partnerform.h"
#include "shell/forms/browser.h"

namespace qorin::masterdata {

/// Partners of every kind. The boxes are a scratch area; each button writes at once.
class a7交易對象管理 : public PartnerForm {
 public:
  explicit a7交易對象管理(Context& context);

  void reactivated() override;

 protected:
  void opened() override { chooseFirstKind(); }

 private:
  QString kind() const { return vars().text("交易對象"); }
  Condition ofKind() const { return field("交易對象") == kind(); }
  void chooseFirstKind();
  void showKind();
  void showPartner();
  Row shownOrBlank() const;
  void standOn(const Row& partner);
  /// After a Conflict the boxes show what is stored now.
  void changeShown(const Action& change);

  void add();
  void updateShown();
  void deleteShown();
  void removeChosenKind();

  Browser* list_;
  std::optional<Row> shown_;  ///< The partner that the boxes were filled from.
};

}  // namespace qorin::masterdata
