#pragma once

#include "platform/store/database.h"

/// What a first installation holds.
namespace qorin::schema {

inline const QString kSupervisor = "SUPERVISOR";

void addFirstRows(Database& main);
void addFirstCheckLayouts(Database& checks);
/// The records of the sample directory file; the same banks and branches as the first rows.
RowSet sampleDirectory();

}  // namespace qorin::schema
