/*
 * The customer screen, whose private methods build its pages and respond when the user leaves a
 * box.
 */
#pragma once

#include "masterdata/screens/traderform.h"

namespace qorin::masterdata {

class a2客戶資料 : public TraderForm {
 public:
  explicit a2客戶資料(Context& context);

 private:
  Rows customerPage();
  Rows branchesPage();
  void proposeTerms();
  bool checkNumber();
  void addHeadOffice();
};

}  // namespace qorin::masterdata
