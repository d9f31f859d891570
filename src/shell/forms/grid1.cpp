#include "shell/forms/grid1.h"

namespace qorin {

grid1::grid1(Form& form, Draft& draft, Settings settings, GridColumns columns)
    : Grid(form, draft.lines().table(), std::move(columns)), draft_(draft), settings_(std::move(settings)) {
  useRows(draft.lines());
  draft.keepLines(settings_.criticalfield, settings_.maxitemno);
  editableWhen = [this] { return draft_.hasRow() && !form_.isReadOnly(); };
  onPastEnd = [this] { offerLine(); };
  onClickBeside = [this] {
    offerLine();
    setPosition(rows().size() - 1);
  };
  keys[Qt::Key_F4] = [this] { deleteitem(); };
}

// One empty line at a time, so that Enter on it leads out of the grid. When the lines are full the user
// is told, rather than left to type the next line into whatever comes after the grid.
void grid1::offerLine() {
  if (!editableWhen() || (!rows().isEmpty() && !draft_.isKept(rows().back()))) return;
  if (settings_.maxitemno <= 0 || rows().size() < settings_.maxitemno) return void(append());
  boxwow(settings_.full提示訊息.isEmpty()
             ? QString("最多 %1 筆明細，無法再增加.").arg(settings_.maxitemno)
             : settings_.full提示訊息);
}

Row& grid1::append() {
  Decimal highest;
  for (const Row& line : rows()) highest = std::max(highest, line.number("項次"));
  return rows().append({{"項次", highest + 1}});
}

void grid1::deleteitem() {
  if (!current() || !editableWhen()) return;
  if ((settings_.beforeaskdelete && !settings_.beforeaskdelete()) || !yesno(settings_.delete提示訊息)) return;
  rows().remove(position());
  setPosition(position());
  sumLines();
}

void grid1::compute() {
  if (settings_.recsum && current()) settings_.recsum();
  sumLines();
}

void grid1::sumLines() {
  if (settings_.scanmethod) settings_.scanmethod();
}

void grid1::leavefocus() {
  Grid::leavefocus();
  RowSet kept = draft_.keptLines();
  if (!editableWhen() || kept.size() == rows().size()) return;
  rows() = std::move(kept);
  sumLines();
}

}  // namespace qorin
