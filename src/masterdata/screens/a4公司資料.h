/*
 * Declares the company screen, whose private helpers resolve and check the deposit account.
 */
#pragma once

#include "shell/forms/baseform.h"

namespace qorin::masterdata {

class a4公司資料 : public baseform {
 public:
  explicit a4公司資料(Context& context);

 private:
  Value branchNameOf(const Row& company) const;
  bool checkAccountIsAtHomeBank();
};

}  // namespace qorin::masterdata
