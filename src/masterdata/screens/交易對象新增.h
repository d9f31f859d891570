#pragma once

#include "masterdata/screens/partnerform.h"

namespace qorin::masterdata {

/// The quick add of the partner picker.
class 交易對象新增 : public PartnerForm {
 public:
  交易對象新增(Context& context, const QString& kind, int right);

  /// The new row of `ctrl`; none when the user cancelled.
  std::optional<Row> add() { return exec() ? added_ : std::nullopt; }

 private:
  bool checkCode();
  void confirm();

  std::optional<Row> added_;
};

}  // namespace qorin::masterdata
