#pragma once

#include "shell/forms/form.h"

namespace qorin::bankops {

/// Asks whose templates are to become remittances.
class g1固定匯款資料轉入 : public Form {
 public:
  explicit g1固定匯款資料轉入(Context& context);

  /// The kind of payee, empty for all kinds; none when the user cancelled.
  std::optional<QString> choose();
};

}  // namespace qorin::bankops
