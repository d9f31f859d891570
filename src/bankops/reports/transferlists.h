#pragma once

#include "bankops/reports/parts.h"
#include "bankops/rules/transfermedia.h"

/// Each report, and the rows that it is printed over. Salaries are left out without the payroll right.
namespace qorin::bankops {

struct TransferSelection {
  Period period;
  QString memo;  ///< Empty: every memo.
};

/// The daily list.
report::Report medias(const TransferSelection& selection);
RowSet mediasRows(Database& database, const System& osystem, const TransferSelection& selection);

/// One line for each memo, partner account and company account.
report::Report mediasum(const TransferSelection& selection);
RowSet mediasumRows(Database& database, const System& osystem, const TransferSelection& selection);

/// The list of templates.
report::Report medsetp();
RowSet medsetpRows(Database& database, const System& osystem);

/// The submission list of a diskette, with and without the agreed date.
report::Report media(Database& database, const MediaBatch& written, const TransferTerms& terms);
report::Report mediaNoDate(Database& database, const MediaBatch& written, const TransferTerms& terms);
RowSet mediaRows(const MediaBatch& written);

}  // namespace qorin::bankops
