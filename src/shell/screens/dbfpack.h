#pragma once

#include "shell/forms/context.h"

namespace qorin {

/// The pack and the index rebuild of the main database, as the menu starts them.
void dbfpack(Context& context);
void dbfreindex(Context& context);

}  // namespace qorin
