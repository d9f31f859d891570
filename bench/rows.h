#pragma once

#include "platform/store/database.h"

namespace qorin::bench {

/// Stores so many rows in one transaction; `make` fills each, given its number from 1.
void populate(Database& database, const Name& table, int count, const std::function<void(Row&, int)>& make);
QString padded(int number, int width = 6);

}  // namespace qorin::bench
