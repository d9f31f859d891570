#pragma once

#include "payroll/rules/slots.h"
#include "shell/forms/baseform.h"

namespace qorin::payroll {

/// A maintenance screen whose rows each belong to an employee: the key ends in `員工代號`.
///
/// A screen that names the key's fields among its variables gets search boxes for them: they show the
/// key of the row, and typing into them never changes it.
class EmployeeForm : public baseform {
 public:
  EmployeeForm(Context& context, const Settings& settings);

  void reactivated() override;

 protected:
  /// Says that the employee has no such row.
  virtual QString notFound(const QString& code) const { return "員工代號(" + code + ")未建檔"; }
  /// Works out the computed fields of row(); may throw TooWide. It runs after everything the user does,
  /// except while browsing, and before every write.
  virtual void compute() {}

  /// Leaving it goes to the row whose key is in the search boxes.
  Item codeSearchBox();
  Item nameSearchButton();
  Item writeAtOnceTick();
  /// For a box of the row's own data. A value that makes a total too wide keeps the focus.
  Item figure(const Item& item);
  Item slotBox(const Slot& slot, const QString& unnamed);
  static GridColumns withSlotColumns(GridColumns columns, const Slots& slots);
  /// The health-insurance dependants, with these columns after name and ID.
  grid1* dependantsGrid(const GridColumns& further);
  /// After a delete: the row before this one, or else the first.
  void showRowBefore(const Row& deleted);
  /// Whether edits are dropped, rather than asked about, when a code is typed.
  bool searchDropsEdits = true;

  bool forcesave() const override { return vars().flag("forcesave"); }
  void rowShown() override { showKey(); }
  void duringsave() override { compute(); }
  void edited() override;
  void focusTaken(const Name& field) override;

 private:
  void showKey();
  void goTo(const Values& key);
  bool computeOrWarn();

  Names key_;
  grid1* dependants_ = nullptr;
  std::optional<Row> warnedOf_;
};

}  // namespace qorin::payroll
