/*
 * Finds the rows that a logged media transaction covers, undoes such a transaction, and trims the
 * log. A log row leads to its rows in two steps: 交易代碼 picks the media kind and thereby the table,
 * and 交易號碼 picks the rows in it.
 */
#include "bankops/rules/transactions.h"

#include <QRegularExpression>

#include "bankops/rules/transfers.h"
#include "shell/rules/medialog.h"

namespace qorin::bankops {
namespace {

const MediaKind* kindOf(const Row& logged) {
  const auto found = std::ranges::find(kMediaKinds, logged.text("交易代碼"), &MediaKind::code);
  return found == std::end(kMediaKinds) ? nullptr : found;
}

Query carrying(Database& database, const MediaKind& kind, const Row& logged) {
  return database.from(kind.table).where(field("交易號碼") == logged["交易號碼"]);
}

}  // namespace

std::optional<RowSet> coveredRows(Database& database, const System& osystem, const Row& logged) {
  // The caller's copy may be out of date, so the flag is read afresh; if the row is no longer
  // found, the copy decides.
  if (database.reread(logged).value_or(logged).flag("交易取消"))
    throw Refusal("本次交易已取消,無相對映之媒體資料可查");
  const MediaKind* kind = kindOf(logged);
  if (!kind) return std::nullopt;
  const bool holdsTransfers = logged.text("交易代碼") == kMEDIA8.code;
  return carrying(database, *kind, logged).where(holdsTransfers ? payrollFilter(osystem) : Condition()).all();
}

void restoreTransaction(Database& database, const Row& logged) {
  const MediaKind* kind = kindOf(logged);
  if (!kind || !kind->isDiskette) throw Refusal("本交易為銀行銷帳轉入之交易, 不可還原");
  Transaction transaction(database);
  // Thrown before the commit when the log row is gone, so the covered rows keep their number.
  if (database.from("logfile").where(isRow(logged)).update({{"交易取消", true}}) == 0) throw Conflict();
  carrying(database, *kind, logged).update({{"已存入磁片", false}, {"交易號碼", ""}});
  transaction.commit();
}

bool purgeLog(Database& database, const QString& typedNumber) {
  static const QRegularExpression kNumber("^[0-9A-Z][0-9]{3}$");
  // A short number is filled with zeros, "7" becoming "0007"; a longer one is not cut and fails
  // the pattern.
  const QString limit = typedNumber.trimmed().rightJustified(4, u'0');
  if (!kNumber.match(limit).hasMatch()) throw Refusal("交易號碼不正確：" + typedNumber);
  Transaction transaction(database);
  const Query log = database.from("logfile");
  const Value newest = log.max("交易號碼");
  // With 0012 as the newest and a limit of 0020, everything below 0012 goes, 0012 stays and the
  // answer is true. An empty log answers false.
  log.where(field("交易號碼") <= limit && field("交易號碼") < newest).remove();
  transaction.commit();
  return !newest.isBlank() && newest.compare(limit) <= 0;
}

}  // namespace qorin::bankops
