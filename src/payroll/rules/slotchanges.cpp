/*
 * Moves slots within their group and brings the stored amounts and totals into line with them.
 * Insertion and deletion both build a chain of slots and give it to shift(), where each takes over
 * its successor; the direction of the chain decides whether things move back or forward. Names and
 * flags change in `subj`, amounts in the pay records and, for fixed slots, in the employees too.
 * settleSlots then clears what unnamed slots still hold and recomputes the totals in the order in
 * which they depend on one another.
 */
#include "payroll/rules/slotchanges.h"

#include "payroll/rules/pay.h"
#include "payroll/rules/salary.h"

namespace qorin::payroll {
namespace {

QStringList tablesOf(SlotGroup group) {
  return group == SlotGroup::Fixed ? QStringList{"salmon", "emp"} : QStringList{"salmon"};
}

/// The slot and those after it in its group.
Slots slotsFrom(Database& database, const Row& slot) {
  // The row must still be as the user saw it, or the shift could move a slot that has meanwhile
  // become another.
  database.requireUnchanged(slot);
  Slots slots = readSlots(database, groupOf(slot));
  slots.erase(slots.begin(), std::ranges::find(slots, Name(slot.text("科目代碼")), &Slot::code));
  // The code was not found in its group. Past this point the chain has at least one slot, which
  // the calls of front() and back() rely on.
  if (slots.empty()) throw Refusal("科目代碼錯誤：" + slot.text("科目代碼"));
  return slots;
}

/// Each slot takes the name, flag and amounts of the next one in the list; the last is emptied.
void shift(Database& database, const Slots& chain, Progress& progress) {
  const QStringList tables = tablesOf(chain.front().group);
  QStringList moves;
  for (size_t i = 0; i < chain.size(); ++i) {
    // The empty Slot after the end clears the last slot's name and flag, and its missing code
    // becomes the 0 for its amount.
    const Slot source = i + 1 < chain.size() ? chain[i + 1] : Slot();
    database.from("subj")
        .where(field("科目代碼") == chain[i].code.text())
        .update({{"科目名稱", source.name}, {"免稅", source.exempt}});
    moves << chain[i].code.text() + " = " + (source.code.isEmpty() ? "0" : source.code.text());
  }
  progress.setMax(int(tables.size()));
  for (const QString& table : tables) {
    progress.grow("薪資結構重新設定中...");
    // All columns go into one UPDATE because its right-hand sides read the values from before the
    // statement. For a chain A, B, C it says A = B, B = C, C = 0, and no amount is overwritten
    // before it has been copied.
    database.execute("UPDATE " + table + " SET " + moves.join(", "));
  }
}

void clearUnnamed(Database& database, const Name& table, const Slots& slots) {
  Assignments zeros;
  Condition holdsAny = Condition::never();
  for (const Slot& slot : slots) {
    if (slot.isNamed()) continue;
    zeros.emplace_back(slot.code, 0);
    holdsAny = holdsAny || field(slot.code).isSet();
  }
  if (!zeros.empty()) database.from(table).where(holdsAny).update(zeros);
}

/// Sets a total of every pay record to a sum of its columns, and logs those that its field cannot hold.
void setTotal(Database& database, const Name& total, const QString& sum, logerror& errors) {
  const Field& target = database.table("salmon").field(total);
  // The total is written first and judged afterwards: RETURNING gives the new values of the
  // changed rows, and the caller drops them all by not committing if one was logged.
  const RowSet changed = database.select(
      {C("員工代號", 6), N("amount", 18)},
      QString("UPDATE salmon SET %1 = %2 WHERE %1 <> %2 RETURNING 員工代號, %1").arg(total.text(), sum));
  for (const Row& record : changed) {
    if (!target.holds(record.number("amount")))
      errors.log(TooWide(record.text("員工代號"), total, record.number("amount")).message());
  }
}

void declareSalaries(Database& database, const Slots& fixedSlots, logerror& errors) {
  for (const Row& stored : database.from("emp").where(field("自動計算").isSet()).all()) {
    Row employee = stored;
    logTooWide(errors, [&] { declareSalary(employee, fixedSlots); });
    // After a refusal the copy still equals the stored row, so nothing is written for that
    // employee.
    if (employee != stored) database.update(employee);
  }
}

}  // namespace

void insertSlot(Database& database, const Row& slot, Progress& progress) {
  Transaction transaction(database);
  Slots chain = slotsFrom(database, slot);
  // With a named slot at the end, the first free one after the chosen slot has to absorb the move,
  // and those behind it stay put. With a free slot at the end, the whole rest of the group moves.
  if (chain.back().isNamed()) {
    const auto unnamed = std::find_if_not(chain.begin() + 1, chain.end(), std::mem_fn(&Slot::isNamed));
    if (unnamed == chain.end()) throw Refusal("科目已滿,不可插入");
    chain.erase(unnamed + 1, chain.end());
  }
  // Reversed, each slot takes from the one before it. Inserting at A with B named and C free gives
  // the chain C, B, A, hence C = B, B = A and A = 0.
  std::ranges::reverse(chain);
  shift(database, chain, progress);
  transaction.commit();
}

void deleteSlot(Database& database, const Row& slot, Progress& progress) {
  Transaction transaction(database);
  // In code order each slot takes from the next, so the deleted slot's amounts are overwritten and
  // the last of the group becomes free.
  shift(database, slotsFrom(database, slot), progress);
  transaction.commit();
}

bool settleSlots(Database& database, Progress& progress, logerror& errors) {
  Transaction transaction(database);
  const Slots slots = readSlots(database);
  const Slots fixedSlots = readSlots(database, SlotGroup::Fixed);
  QStringList earned = {"全勤獎金", "加班費"};
  QStringList deducted = {"勞保費", "健保費", "所得稅"};
  for (const Slot& slot : slots) (slot.group == SlotGroup::Deduction ? deducted : earned) << slot.code.text();

  progress.setMax(4);
  progress.grow("清除固定薪資科目空白者");
  // Has to come before the totals, whose sums name every slot column, whether the slot is named or
  // not.
  clearUnnamed(database, "salmon", slots);
  clearUnnamed(database, "emp", fixedSlots);
  progress.grow("重算應領總額");
  setTotal(database, "應領總額", earned.join(" + "), errors);
  setTotal(database, "扣款總額", deducted.join(" + "), errors);
  progress.grow("重算實付薪資");
  // Reads the two totals as just stored, so it must follow them.
  setTotal(database, "實付薪資", "應領總額 - 扣款總額", errors);
  progress.grow("重算申報薪資");
  declareSalaries(database, fixedSlots, errors);
  if (errors.iserror()) return false;
  transaction.commit();
  return true;
}

}  // namespace qorin::payroll
