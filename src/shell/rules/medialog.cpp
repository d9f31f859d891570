/*
 * Numbers media transactions by adding one to the highest number in "logfile", then inserts the
 * log row under the new number.
 */
#include "shell/rules/medialog.h"

namespace qorin {
namespace {

// The first character counts the thousands, and sorts as it counts.
constexpr QStringView kThousands = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// An empty log gives "0001"; "9999" counts as 9999 and gives "A000"; "Z999" would give 36000 and
// is refused. An unknown first character counts as -1 thousand, which the test for less than 1
// catches.
QString numberAfter(const QString& last) {
  const qsizetype next = (last.isEmpty() ? 0 : kThousands.indexOf(last[0]) * 1000 + last.mid(1).toInt()) + 1;
  if (next < 1 || next / 1000 >= kThousands.size()) throw Refusal("「交易號碼」已編到最大號碼，無法再給號");
  return kThousands[next / 1000] + QString::number(next % 1000).rightJustified(3, u'0');
}

}  // namespace

QString logTransaction(Database& database, const MediaKind& kind, const QDateTime& now) {
  QString number = numberAfter(database.from("logfile").max("交易號碼").text());
  database.insert(
      "logfile", {{"交易號碼", number}, {"交易時間", now}, {"交易名稱", kind.name}, {"交易代碼", kind.code}});
  return number;
}

}  // namespace qorin
