#pragma once

#include "notes/rules/lists.h"
#include "platform/report/report.h"

/// The lists of notes and check books, over the rows of rules/lists.h.
namespace qorin::notes {

/// One of the four lists of notes that can be narrowed to a company account.
struct AccountList {
  QString title;
  QString dateLabel;
  Name date;
  Name account;
  RowSet (*rows)(Database&, Period, const AccountFilter&);
  std::vector<report::Column> columns;  ///< Between the date and the amount.
  /// The report's name with both kinds of totals, by account only, by day only, and with neither.
  QStringList names;
};
AccountList b2未兌現應收票();
AccountList b3已兌現應收票();
AccountList c3未兌現應付票();
AccountList c4已兌現應付票();

struct Totals {
  bool byAccount = true;
  bool byDay = false;
};
report::Report accountReport(
    const AccountList& list, Period period, const AccountFilter& account, Totals totals);

/// By `收票日期` or by `託收日期`.
report::Report chkdayi(const Name& date, Period period);
report::Report 退票一覽表(Period due);
report::Report summaryReport(Period due, Cashing cashing);
report::Report chkdayo(Period issue);
report::Report rptulist(Date until, NoteKinds kinds);
report::Report chkop(bool usedUp);

}  // namespace qorin::notes
