#pragma once

#include "platform/store/row.h"

/// Table files (.DBF) in code page 950.
namespace qorin::dbf {

/// Field names are cut to unique ones of ten bytes. Memo fields must have been made text first. The
/// header carries the day of writing.
QByteArray write(const RowSet& rows, Date written);
/// The path must end in ".dbf". A damaged file is refused.
RowSet read(const QString& path);

}  // namespace qorin::dbf
