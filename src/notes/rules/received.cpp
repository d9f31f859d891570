/*
 * Applies the shared rules for dates, outcomes and required fields to one received note in memory;
 * saving is left to the caller.
 */
#include "notes/rules/received.h"

#include "shell/rules/system.h"

namespace qorin::notes {

Date expectedCashingDate(Database& database, Date due, Date today) {
  // With an interval of 2, a note due on the 10th and entered on the 15th gives the 17th; one due
  // on the 20th gives the 22nd.
  return std::max(due, today).plusDays(cfg(database).integer("間隔日"));
}

void startReceivedNote(Row& note, Date today) {
  for (const char* name : {"序號", "預定兌現日", "兌現日期", "託收日期", "票到期日", "已兌現", "墊付票款",
                           "票據貼現", "領回", "退票", "已存入磁片"}) {
    note.clear(name);
  }
  note.set("收票日期", today);
}

void markOutcome(Row& note, const Outcome& outcome, Date today) {
  const auto isCashing = [](const Outcome& each) { return Name(each.flag) == kCashed.flag; };
  for (const Outcome& other : {kCashed, kTakenBack, kBounced}) {
    // Only cashing and not cashing exclude each other: cashing clears both other outcomes, while
    // taking back clears cashing but leaves a bounce standing.
    if (isCashing(other) != isCashing(outcome)) note.set({{other.flag, false}, {other.date, Date()}});
  }
  note.set(outcome.flag, true);
  if (note.isBlank(outcome.date)) note.set(outcome.date, today);
}

QString missingFromReceivedNote(const Row& note) {
  if (note.isBlank("票據號碼")) return "票據號碼不可空白!";
  if (note.isBlank("票據金額")) return "票據金額不可空白!";
  if (note.isBlank("存款銀行")) return "存款銀行不可空白";
  return {};
}

}  // namespace qorin::notes
