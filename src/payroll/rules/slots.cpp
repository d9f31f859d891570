/*
 * Builds the list of salary slots from fixed counts for each group and fills in names and
 * exemptions from `subj`. The counts, not the stored rows, decide which slots exist, so callers
 * get a list of the same length and order every time.
 */
#include "payroll/rules/slots.h"

#include "schema/schema.h"

namespace qorin::payroll {

SlotGroup groupOf(const Row& slot) {
  // The fixed flag is looked at first, so a row with both flags counts as fixed pay.
  if (slot.flag("固定薪資")) return SlotGroup::Fixed;
  return slot.flag("減項") ? SlotGroup::Deduction : SlotGroup::Addition;
}

Slots readSlots(Database& database, SlotGroup group) {
  static const std::map<SlotGroup, std::pair<const char*, int>> columns = {
      {SlotGroup::Fixed, {"basic", schema::kBasicSlots}},
      {SlotGroup::Addition, {"plus", schema::kPlusSlots}},
      {SlotGroup::Deduction, {"minus", schema::kMinusSlots}}};
  const auto [prefix, count] = columns.at(group);
  Slots slots;
  // Every slot gets its place before the table is read; one without a stored row stays unnamed and
  // not exempt.
  for (int number = 1; number <= count; ++number)
    slots.push_back({.code = schema::numbered(prefix, number), .group = group});
  database.from("subj").where(field("科目代碼").startsWith(prefix)).forEach([&](const Row& stored) {
    const auto slot = std::ranges::find(slots, Name(stored.text("科目代碼")), &Slot::code);
    // A stored code with the right prefix but outside the group's count is passed over.
    if (slot == slots.end()) return;
    // A name of nothing but spaces thereby counts as not in use.
    slot->name = stored.text("科目名稱").trimmed();
    slot->exempt = stored.flag("免稅");
  });
  return slots;
}

Slots readSlots(Database& database) {
  Slots all;
  for (SlotGroup group : {SlotGroup::Fixed, SlotGroup::Addition, SlotGroup::Deduction})
    std::ranges::move(readSlots(database, group), std::back_inserter(all));
  return all;
}

}  // namespace qorin::payroll
