/*
 * Declares the goods screen, which warns of a duplicate name while appending.
 */
#pragma once

#include "shell/forms/baseform.h"

namespace qorin::masterdata {

class a5貨品資料 : public baseform {
 public:
  explicit a5貨品資料(Context& context);

 private:
  void warnOfDuplicateName();
};

}  // namespace qorin::masterdata
