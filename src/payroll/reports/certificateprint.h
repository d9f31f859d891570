#pragma once

#include "payroll/reports/selection.h"
#include "payroll/rules/certificates.h"

namespace qorin::payroll {

/// One sheet for each certificate numbered from `first` to `last`. A blank company stands for all.
Printout certificatePrint(Database& database, const TaxYear& year, const QString& first, const QString& last);

}  // namespace qorin::payroll
