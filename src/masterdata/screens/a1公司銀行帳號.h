/*
 * Declares the screen for the company's accounts, whose pages the constructor builds.
 */
#pragma once

#include "shell/forms/baseform.h"

namespace qorin::masterdata {

class a1公司銀行帳號 : public baseform {
 public:
  explicit a1公司銀行帳號(Context& context);

 private:
  void checkAccount();
};

}  // namespace qorin::masterdata
