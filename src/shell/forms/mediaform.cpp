#include "shell/forms/mediaform.h"

#include "schema/schema.h"
#include "shell/dialogs/writedisk.h"

namespace qorin {
namespace {

GridColumns afterTick(const Name& tick, const Action& changed, GridColumns columns) {
  columns.insert(columns.begin(), check("挑選", tick).onChange(changed));
  return columns;
}

}  // namespace

TickGrid::TickGrid(Form& form, const Table& structure, Name tick, GridColumns columns, Action changed)
    : Grid(form, structure, afterTick(tick, changed, std::move(columns))),
      tick_(std::move(tick)),
      changed_(std::move(changed)) {
  setVisibleRows(10);
}

void TickGrid::offer(const RowSet& candidates) {
  rows().clear();
  rows().appendAll(candidates);
  setPosition(0);
  if (changed_) changed_();
}

RowSet TickGrid::ticked() const {
  return rows().filtered([this](const Row& row) { return row.flag(tick_); });
}

Item TickGrid::tickButton(const QString& caption, bool ticked) {
  const auto tickAll = [this, ticked] {
    for (Row& row : rows()) row.set(tick_, ticked);
    if (changed_) changed_();
  };
  return button(caption, tickAll).enabledWhen([this] { return !editableWhen || editableWhen(); });
}

MediaForm::MediaForm(Context& context, Settings settings)
    : Form(context, {settings.caption, settings.使用權限系統編碼, settings.variables, false}),
      settings_(std::move(settings)) {}

TickGrid* MediaForm::pickGrid(
    const Name& pickTemplate, const Name& tick, GridColumns columns, Action changed) {
  picks_ = new TickGrid(*this, schema::table(pickTemplate), tick, std::move(columns), std::move(changed));
  picks_->editableWhen = [this] { return !isWritten(); };
  return picks_;
}

Item MediaForm::writeButton(const QString& caption) {
  return button(caption, [this] { write(); }).writes().enabledWhen([this] { return !isWritten(); });
}

Item MediaForm::printButton() {
  const auto printWritten = [this] {
    print(*written_);
    printed_ = true;
  };
  return button("印表(&P)", printWritten).id("印表").enabledWhen([this] { return isWritten(); });
}

void MediaForm::write() {
  if (!mayWrite()) return;
  if (std::ranges::none_of(picks_->rows(), [this](const Row& row) { return picks_->isTicked(row); }))
    return boxwow(settings_.nothingTicked);
  logerror errors;
  // Taken from the grid before the job: its rows are the view's, which the window's thread draws.
  const RowSet ticked = picks_->ticked();
  MediaBatch batch = asLongJob([&] { return build(ticked, errors); });
  if (showerr(errors) || !writedisk(context(), batch)) return;
  written_ = std::move(batch);
  focus("印表");
  if (settings_.remindsToPrint) boxdone("請按<印表>,將報表印出,並附上磁片送交銀行處理.");
}

bool MediaForm::mayClose() {
  if (!isWritten()) return true;
  return printed_ ? yesno("請確認報表已印出?") : refuse("已存入磁片之記錄,必須同時印表出來");
}

}  // namespace qorin
