#pragma once

#include "notes/rules/lists.h"
#include "shell/forms/form.h"

namespace qorin::notes {

/// A screen that asks what to list, most often for a period, and prints it.
class ListForm : public Form {
 protected:
  /// The period begins as today alone.
  ListForm(Context& context, Settings settings);

  /// The two boxes of the period.
  std::vector<Item> periodRow(const QString& label);
  Period period() const { return {vars().date("from"), vars().date("to")}; }
  void printButtons(Action print, const QString& closeCaption = "取消(&C)");
};

}  // namespace qorin::notes
