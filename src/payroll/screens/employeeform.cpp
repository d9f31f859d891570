/*
 * Gives employee screens their common parts: search by code or name, boxes that recompute when
 * left, slot columns and a grid of dependants. The search boxes are bound to variables rather than
 * to the row, so showKey() copies the row's key back into them whenever a typed key is not
 * followed. Leaving a figure calls compute() directly, while edited() goes through
 * computeOrWarn(), which turns an amount that is too wide into a message.
 */
#include "payroll/screens/employeeform.h"

#include "masterdata/screens/lookups.h"
#include "payroll/rules/pay.h"
#include "payroll/screens/姓名搜尋.h"
#include "shell/rules/routines.h"

namespace qorin::payroll {

namespace {

baseform::Settings withWriteAtOnce(baseform::Settings settings) {
  // The variable behind the tick of writeAtOnceTick(); it has to be in the settings before the
  // base form is built from them.
  settings.variables.push_back(L("forcesave"));
  return settings;
}

}  // namespace

EmployeeForm::EmployeeForm(Context& context, const Settings& settings)
    : baseform(context, withWriteAtOnce(settings)), key_(settings.key) {}

void EmployeeForm::showKey() {
  for (const Name& name : key_) {
    // A key field without a variable of its own has no search box to fill.
    if (vars().table().has(name)) vars().set(name, row()[name]);
  }
}

void EmployeeForm::goTo(const Values& key) {
  revert();
  if (!seek(key)) boxwow(notFound(key.back().text()));
}

Item EmployeeForm::codeSearchBox() {
  return box("員工代號:", "員工代號").onLeave([this] {
    const Values key = vars().values(key_);
    // Without a row, a code left blank asks for nothing.
    if (!hasRow() && key.back().isBlank()) return;
    // With searchDropsEdits even an unchanged key is sought again. Otherwise the search needs a
    // different key and the consent of mayLeaveRow(); if it is refused, showKey() puts the old key
    // back.
    if (searchDropsEdits || (key != row().values(key_) && mayLeaveRow())) goTo(key);
    showKey();
  });
}

Item EmployeeForm::nameSearchButton() {
  const auto search = [this] {
    Values key = row().values(key_);
    // The name replaces just the last part of the key, so the search stays within the row's other
    // key fields.
    key.back() = 姓名搜尋(context()).choose();
    if (key.back().isBlank()) return;
    goTo(key);
    focus("員工代號");
  };
  return button("以姓名搜尋(&Z)", search).noTab();
}

Item EmployeeForm::writeAtOnceTick() { return check("立即寫檔", "forcesave").writes().noTab(); }

Item EmployeeForm::figure(const Item& item) {
  return item.onLeave([this, name = item->field] {
    // Compared with the stored row, so that merely passing through an untouched box does not
    // recompute its totals.
    if (row()[name] != (*draft().stored())[name]) compute();
  });
}

// A key that was typed but not searched for must not stand above the row once the user turns elsewhere,
// be it to a figure, a button or another page.
void EmployeeForm::focusTaken(const Name& field) {
  Names searched;
  std::ranges::copy_if(
      key_, std::back_inserter(searched), [this](const Name& name) { return vars().table().has(name); });
  // Moving between the search boxes keeps what was typed, so a key of several fields can be
  // entered one by one.
  if (searched.empty() || std::ranges::find(searched, field) != searched.end()) return;
  const Values typed = vars().values(searched);
  showKey();
  if (vars().values(searched) != typed) refresh();
}

Item EmployeeForm::slotBox(const Slot& slot, const QString& unnamed) {
  // An unnamed slot keeps its box, disabled and under the label given. The state is captured when
  // the box is made and does not follow a later renaming.
  return figure(masterdata::textemp(slot.isNamed() ? slot.name + u':' : unnamed, slot.code))
      .enabledWhen([named = slot.isNamed()] { return named; });
}

GridColumns EmployeeForm::withSlotColumns(GridColumns columns, const Slots& slots) {
  for (const Slot& slot : slots) {
    if (slot.isNamed()) columns.emplace_back(slot.name, slot.code);
  }
  return columns;
}

grid1* EmployeeForm::dependantsGrid(const GridColumns& further) {
  const auto warnOfWrongId = [this] {
    // dependants_ is assigned further down; this runs when the box is left, by which time the grid
    // exists. It warns but leaves the ID in place.
    if (checkban(dependants_->current()->text("身份證字號")) != IdCheck::Valid) boxwow("身份證字號錯誤");
  };
  GridColumns columns = {
      {"NO", "項次"}, box("眷屬姓名", "姓名"), box("身份證字號", "身份證字號").onLeave(warnOfWrongId)};
  columns.insert(columns.end(), further.begin(), further.end());
  columns.insert(columns.end(), {box("加保日期", "加保日期"), box("退保日期", "退保日期")});
  dependants_ = linesGrid({.criticalfield = "姓名"}, std::move(columns));
  dependants_->setVisibleRows(5);
  return dependants_;
}

void EmployeeForm::showRowBefore(const Row& deleted) {
  const RowSet before = rows().before(deleted, 1);
  // When the first row was deleted, nothing comes before it and the new first row is shown.
  showRow(before.isEmpty() ? rows().first() : before.front());
}

// Warns only once of the same figures, so that the user can reach the box that mends them.
bool EmployeeForm::computeOrWarn() {
  try {
    compute();
    warnedOf_.reset();
    return true;
  } catch (const TooWide& refusal) {
    // exchange() remembers the current row and returns the one last warned of, so the message
    // appears only if they differ. A computation that succeeds clears the memory, and the same
    // figures would then warn again.
    if (std::exchange(warnedOf_, row()) != row()) boxwow(refusal.message());
    return false;
  }
}

void EmployeeForm::edited() {
  // Browsing computes nothing. During editing, a failed computation keeps the base form from going
  // on with the edit.
  if (hasRow() && (isBrowsing() || computeOrWarn())) baseform::edited();
}

void EmployeeForm::reactivated() {
  baseform::reactivated();
  attempt([this] { edited(); });
  refresh();
}

}  // namespace qorin::payroll
