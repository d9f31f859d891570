#pragma once

#include "bankops/reports/parts.h"
#include "shell/rules/media.h"

/// Each report, and the rows that it is printed over.
namespace qorin::bankops {

/// The daily list.
report::Report rmts(const Period& period);
RowSet rmtsRows(Database& database, const Period& period);

/// One line for each payee account.
report::Report rmtsum(const Period& period);
RowSet rmtsumRows(Database& database, const Period& period);

/// The list of templates.
report::Report rmtrpt();
RowSet rmtrptRows(Database& database);

/// The submission list of a diskette, in the name of that row of `own`.
report::Report rmt0(const MediaBatch& written, Date 匯款日期, const Row& company);
RowSet rmt0Rows(const MediaBatch& written);

}  // namespace qorin::bankops
