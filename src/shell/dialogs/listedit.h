#pragma once

#include "shell/forms/form.h"

namespace qorin {

/// Edits a text of several lines beside a list whose values can be appended to it as lines.
/// Answers the edited text, or `oldvalue` when the user cancelled.
QString listedit(Context& context, const QString& oldvalue, const RowSet& source, const Name& field);

}  // namespace qorin
