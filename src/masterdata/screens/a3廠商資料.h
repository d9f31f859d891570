/*
 * Declares the supplier screen, a TraderForm set up wholly by its constructor.
 */
#pragma once

#include "masterdata/screens/traderform.h"

namespace qorin::masterdata {

class a3廠商資料 : public TraderForm {
 public:
  explicit a3廠商資料(Context& context);
};

}  // namespace qorin::masterdata
