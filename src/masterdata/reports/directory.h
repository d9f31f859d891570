#pragma once

#include "platform/report/report.h"
#include "platform/store/database.h"

namespace qorin::masterdata {

/// The branches that have both codes and a bank, each with the bank's title in 銀行全銜.
RowSet branchList(Database& database);
report::Report bankall();

}  // namespace qorin::masterdata
