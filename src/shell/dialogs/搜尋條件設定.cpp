/*
 * Lets the user build a filter as a grid of condition rows and turns them into one Condition for
 * the caller's query. The grid edits the caller's RowSet directly, so changes to the rows outlive
 * the dialog. filter() accepts only a result that finds something or passes everything, and
 * choose() hands out chosen_ after an accepted close.
 */
#include "shell/dialogs/搜尋條件設定.h"

#include "shell/rules/filter.h"

namespace qorin {

搜尋條件設定::搜尋條件設定(Context& context, Query workdb, std::optional<RowSet>& conditions)
    : Form(context, {.caption = "過濾條件設定", .setcentury = true, .onlyButtonsClose = true}),
      workdb_(std::move(workdb)) {
  const QStringList fields = filter::whereFields(workdb_.table());
  // Must be read before the next line fills `conditions`, because it also decides below whether a
  // first row is added.
  const bool isFirstUse = !conditions;
  if (isFirstUse) conditions = filter::whereDB();
  // The callbacks read grid_ when they run, so they may be written before it is assigned. A field
  // of type L takes neither a comparison nor a value.
  const auto compares = [this] { return grid_->current()->text("欄位型態") != "L"; };
  grid_ = new Grid(
      *this, conditions->table(),
      {
          combo("資料項目名稱 ", "欄位名稱").offering(fields).onChange([this] { setDefaults(); }),
          check("否", "否"),
          combo("條件", "條件").offering(filter::kComparisons).enabledWhen(compares),
          // A value is seldom long, and the columns after it must stay in view on a small screen.
          box("條件值", "條件值").width(12).enabledWhen(compares).onLeave([this] { return checkValue(); }),
          check("大小寫", "大小寫"),
          combo("邏輯型態", "邏輯").offering({"且", "或"}),
      });
  grid_->useRows(*conditions);
  grid_->onPastEnd = [this] { offerCondition(); };
  grid_->onClickBeside = [this] {
    offerCondition();
    grid_->setPosition(grid_->rows().size() - 1, "欄位名稱");
  };
  // setDefaults() works on the grid's current row, so the grid must have its rows and this first
  // one before the call.
  if (isFirstUse) {
    conditions->append(filter::blankCondition(*conditions)).set("欄位名稱", fields.front());
    setDefaults();
  }

  // chosen_ is left as it was constructed, which is the filter that passes every row. The emptied
  // set still counts as used, so the next opening adds no first row by itself.
  const auto stop = [this] {
    grid_->rows().clear();
    accept();
  };
  const auto insert = [this] {
    // With no current row the position may be negative; the new condition then goes in at 0.
    const int at = std::max(grid_->position(), 0);
    grid_->rows().insert(at, filter::blankCondition(grid_->rows()));
    grid_->setPosition(at, "欄位名稱");
    grid_->takeFocus();
  };
  const auto remove = [this] {
    if (grid_->current()) grid_->rows().remove(grid_->position());
    grid_->setPosition(grid_->position());
    grid_->takeFocus();
  };
  content({{grid_}});
  buttons({button("過濾(&F)", [this] { filter(); }), button("停止過濾(&S)", stop).cancels(), cancelButton(),
           button("插入(&A)", insert), button("移除(&D)", remove).cancels()});
}

std::optional<Condition> 搜尋條件設定::choose() { return exec() ? std::optional(chosen_) : std::nullopt; }

void 搜尋條件設定::setDefaults() {
  filter::setDefaults(*grid_->current(), workdb_.table(), station().now(), yearDigits());
}

bool 搜尋條件設定::checkValue() {
  Row& condition = *grid_->current();
  // A row without a field, or one that tests for blank, needs no value to compare with.
  if (condition.isBlank("欄位名稱") || condition.text("條件") == "空白") return true;
  if (filter::valueOf(condition, workdb_.table(), today(), yearDigits())) return true;
  boxwow("條件值輸入錯誤");
  // setDefaults() may replace the comparison along with the bad value, so the user's choice is
  // kept aside and put back.
  const QString comparison = condition.text("條件");
  setDefaults();
  condition.set("條件", comparison);
  return false;
}

void 搜尋條件設定::offerCondition() {
  RowSet& conditions = grid_->rows();
  // A blank last row is reused, so repeated calls do not pile up empty conditions.
  if (conditions.isEmpty() || !conditions.back().isBlank("欄位名稱"))
    conditions.append(filter::blankCondition(conditions));
}

void 搜尋條件設定::filter() {
  // Rows without a field name would add nothing to the filter, so they go before it is built.
  grid_->rows().removeIf([](const Row& condition) { return condition.isBlank("欄位名稱"); });
  const Condition built = filter::WhereList(grid_->rows(), workdb_.table(), today(), yearDigits());
  // A filter that passes everything is accepted without asking the store, so it works on an empty
  // table too. Any other must match at least one row, or the dialog stays open and chosen_ is
  // untouched.
  if (built.passesAll() || workdb_.where(built).exists()) {
    chosen_ = built;
    return accept();
  }
  boxwow("找不到相關資料!");
  grid_->setPosition(0, "條件值");
  grid_->takeFocus();
}

}  // namespace qorin
