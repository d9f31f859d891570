#pragma once

#include "payroll/rules/slots.h"
#include "shell/forms/grid.h"

namespace qorin::payroll {

class h5薪資科目 : public Form {
 public:
  explicit h5薪資科目(Context& context);

 protected:
  /// As its close button, which takes what is being typed along.
  bool mayClose() override { return leave() && settle(); }
  void closed() override { settle(); }

 private:
  void showGroup(SlotGroup group);
  void reload();
  void insert();
  void remove();
  bool settle();

  Grid* grid_;
  SlotGroup group_ = SlotGroup::Fixed;
  bool settled_ = false;
};

}  // namespace qorin::payroll
