#pragma once

#include "shell/rules/logerror.h"
#include "shell/rules/workstation.h"

/// The yearly withholding certificates and the file that reports them to the tax office.
namespace qorin::payroll {

/// The tax office's code for income from salary.
inline const QString kSalaryIncome = "50";

/// One company's certificates of one year: a set that is only ever replaced whole.
struct TaxYear {
  int 年度 = 0;
  QString 公司編號;

  /// Its row of `tax`, or its rows of `saltax`.
  Condition rows() const { return field("年度") == 年度 && field("公司編號") == 公司編號; }
};

/// Sums the year's pay records into numbered certificates, in one transaction. False, with nothing
/// written, when amounts that would not fit were logged.
bool buildCertificates(Database& database, const TaxYear& year, logerror& errors);

/// The code that the next build numbers from: two characters of prefix and the first number.
void setNumberingCode(Database& database, const TaxYear& year, const QString& code);

/// Writes the filing file into the program folder and answers its name.
QString writeFilingFile(Workstation& station, const TaxYear& year);

}  // namespace qorin::payroll
