/*
 * Edits the income tax brackets of montax in one grid, with a row for each monthly income and a
 * column for each number of dependants from 0 to kMostDependants. Changes are written at once,
 * without a separate save. F4 and the button in the row both delete through deleteCurrent().
 */
#include "payroll/screens/h3薪資所得稅額級距表.h"

#include <QHeaderView>

#include "payroll/rules/salary.h"
#include "schema/schema.h"

namespace qorin::payroll {

h3薪資所得稅額級距表::h3薪資所得稅額級距表(Context& context)
    : Form(context, {.caption = "薪資所得稅級距表"}) {
  // brackets_ is still null here; the handler reads it through this, once the grid exists.
  GridColumns columns = {box("月薪所得", "月薪所得").onChange([this] { brackets_->reload(); })};
  for (int dependants = 0; dependants <= schema::kMostDependants; ++dependants) {
    const Name column = schema::dependantsColumn(dependants);
    columns.emplace_back(box(column.text(), column));
  }
  columns.emplace_back(button("刪除", [this] { deleteCurrent(); }).width(6).noTab());
  brackets_ = new Browser(*this, database().from("montax"), std::move(columns));
  brackets_->writeAtOnce(database());
  brackets_->keys[Qt::Key_F4] = [this] { deleteCurrent(); };
  brackets_->setVisibleRows(18);
  brackets_->standOn({});
  content({{brackets_}});
  setMinimumWidth(brackets_->horizontalHeader()->length() + 48);
}

// It asks, since nothing adds a bracket again.
void h3薪資所得稅額級距表::deleteCurrent() {
  const Row* bracket = brackets_->current();
  // Without a current row, as in an empty grid, F4 does nothing.
  if (!bracket || !yesno("確定刪除月薪所得 " + bracket->printed("月薪所得") + " 的級距?")) return;
  deleteBracket(database(), *brackets_->current());
  brackets_->reload();
}

}  // namespace qorin::payroll
