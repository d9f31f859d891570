#pragma once

#include "payroll/rules/certificates.h"
#include "shell/forms/browser.h"

namespace qorin::payroll {

class h8所得扣繳憑單 : public Form {
 public:
  explicit h8所得扣繳憑單(Context& context);

 private:
  Rows heading();
  TaxYear chosen() const { return {vars().integer("年度"), vars().text("公司編號")}; }
  void showYear(const TaxYear& year);
  void build();
  void file();

  Browser* certificates_;
  std::optional<TaxYear> listed_;  ///< None while the chosen year and company have never been built.
};

}  // namespace qorin::payroll
