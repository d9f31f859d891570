#pragma once

#include <span>

#include "platform/store/condition.h"

namespace qorin {

/// Passes the stored rows with these ids, however many: one statement then does the work of one for each.
Condition isAnyRow(std::span<const qint64> ids);

}  // namespace qorin
