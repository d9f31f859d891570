#pragma once

#include "platform/report/report.h"

namespace qorin::masterdata {

/// The list of goods, over rows of `pro`.
report::Report prorpt();

}  // namespace qorin::masterdata
