#pragma once

#include "platform/store/row.h"

namespace qorin::xls {

/// An Excel 5.0 workbook with the field names above the rows. Rows past a sheet's limit go on in
/// further sheets. Text is never a formula. Memo fields must have been made text first.
QByteArray write(const RowSet& rows);

}  // namespace qorin::xls
