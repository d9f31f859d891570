#pragma once

#include "billing/rules/handover.h"
#include "shell/forms/form.h"

namespace qorin::billing {

/// f2應付帳款匯款 and f2應付帳款轉帳
class HandOverDialog : public Form {
 public:
  HandOverDialog(Context& context, Route route);
};

}  // namespace qorin::billing
