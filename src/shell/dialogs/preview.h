#pragma once

#include "platform/report/document.h"
#include "shell/forms/context.h"

namespace qorin {

/// Shows the pages on screen, painting only the one on view.
void preview(Context& context, const report::Document& document);

}  // namespace qorin
