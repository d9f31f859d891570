#pragma once

#include "platform/store/database.h"

namespace qorin::masterdata {

/// The company accounts that can be picked, by 編號: those whose branch is in the directory, and of
/// that kind of deposit if one is named. Every field of `bank`, and 分行名稱.
RowSet Xbank(Database& database, const QString& acctype = {});

}  // namespace qorin::masterdata
