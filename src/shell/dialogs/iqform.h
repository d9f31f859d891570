#pragma once

#include "shell/forms/context.h"

namespace qorin {

/// The query viewer: every field of a result set, read-only.
void iqform(Context& context, const RowSet& rows, const QString& title = {});

}  // namespace qorin
