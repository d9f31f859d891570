#pragma once

#include "platform/store/row.h"

namespace qorin {

enum class ExportFormat { Spreadsheet, Text, TableFile };

/// Every row and field of a result set. A long memo goes on in further columns. A table file carries
/// the day of writing.
QByteArray exported(const RowSet& rows, ExportFormat format, Date written);

}  // namespace qorin
