#include "payroll/screens/h5薪資科目.h"

#include "payroll/rules/slotchanges.h"
#include "payroll/screens/rights.h"
#include "schema/schema.h"

namespace qorin::payroll {

namespace {

QString headingOf(SlotGroup group) {
  if (group == SlotGroup::Fixed) return "固定薪資科目";
  return group == SlotGroup::Addition ? "非固定加項薪資科目" : "非固定減項薪資科目";
}

}  // namespace

h5薪資科目::h5薪資科目(Context& context)
    : Form(context, {.caption = "薪資科目設定", .使用權限系統編碼 = kSlotsRight, .closeBox = false}),
      grid_(new Grid(*this, database().table("subj"), {box("科目名稱", "科目名稱"), check("免稅", "免稅")})) {
  grid_->writeAtOnce(database());
  // A screen kept open after it was settled, by a change of user that another screen stopped, is
  // settled again after any further change.
  grid_->onEdit = [this, write = grid_->onEdit](const Row& before, Row& after) {
    write(before, after);
    settled_ = false;
  };
  grid_->setVisibleRows(schema::kBasicSlots);
  reload();
  const auto groupButton = [this](const QString& caption, SlotGroup group) {
    return button(caption, [=, this] { showGroup(group); });
  };
  const auto hasSlot = [this] { return grid_->current() != nullptr; };
  content({{shown("", [this] { return headingOf(group_); }).id("科目類別")}, {grid_}});
  buttons({groupButton("固定薪資", SlotGroup::Fixed), groupButton("非固定薪資(+)", SlotGroup::Addition),
           groupButton("非固定薪資(-)", SlotGroup::Deduction)});
  buttons({button("插入科目", [this] { insert(); }).writes().enabledWhen(hasSlot),
           button("刪除科目", [this] { remove(); }).writes().enabledWhen(hasSlot),
           button("關閉", [this] { cancel(); })});
}

void h5薪資科目::reload() {
  grid_->rows() =
      database().from("subj").all().filtered([this](const Row& slot) { return groupOf(slot) == group_; });
}

void h5薪資科目::showGroup(SlotGroup group) {
  group_ = group;
  reload();
  grid_->setPosition(0, "科目名稱");
  grid_->takeFocus();
}

void h5薪資科目::insert() {
  // Taken from the grid before the job: the grid belongs to the window's thread.
  const Row slot = *grid_->current();
  frmbar progress;
  progress.run([&] { insertSlot(database(), slot, progress); });
  settled_ = false;
  reload();
  grid_->takeFocus();
}

void h5薪資科目::remove() {
  const Row slot = *grid_->current();
  if (!yesno("確定刪除科目(" + slot.text("科目名稱") + ")?")) return;
  frmbar progress;
  progress.run([&] { deleteSlot(database(), slot, progress); });
  settled_ = false;
  reload();
  grid_->takeFocus();
}

// While it is refused the screen stays open, so that the change behind it can be taken back.
bool h5薪資科目::settle() {
  if (settled_ || isReadOnly()) return true;
  logerror errors;
  frmbar progress;
  settled_ = progress.run([&] { return settleSlots(database(), progress, errors); });
  return !showerr(errors);
}

}  // namespace qorin::payroll
