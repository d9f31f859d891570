#pragma once

#include "shell/forms/form.h"
#include "shell/rules/media.h"

namespace qorin {

/// Asks for a drive and sends the batch there. After a failure the user may try another drive.
/// True only when every file is on the drive and the rows are stamped.
bool writedisk(Context& context, const MediaBatch& batch);
/// The same for one finished file of the program folder.
bool writedisk0(Context& context, const QString& fileName);

/// A list of the drives A to Z, bound to a one-letter text.
Item driveList(const QString& label, const Name& field);

}  // namespace qorin
