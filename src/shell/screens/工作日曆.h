#pragma once

#include "shell/forms/form.h"

namespace qorin {

class workday;

/// One month of the work calendar; a click on a day changes its type.
class 工作日曆 : public Form {
 public:
  explicit 工作日曆(Context& context);

 protected:
  void opened() override { showMonth(month_); }

 private:
  QWidget* makeSheet();
  void blankCells();
  void showMonth(QDate first);
  void stepDay(int cell);
  void deleteYear();
  /// The cell of the month's first day.
  int firstCell() const { return month_.dayOfWeek() % 7; }

  QDate month_;  ///< The first day of the month on view.
  QWidget* sheet_ = nullptr;
  std::vector<workday*> cells_;
};

}  // namespace qorin
