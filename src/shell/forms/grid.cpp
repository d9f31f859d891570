#include "shell/forms/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <numeric>

#include "platform/store/owner.h"
#include "shell/forms/gridmodel.h"
#include "shell/forms/input.h"
#include "shell/forms/look.h"

namespace qorin {
namespace {

using Kind = Item::Kind;

constexpr int kRowHeight = 26;
constexpr int kWidestColumn = 30;
constexpr int kCellMargins = 12;
/// What a cell and a heading need beside their text: the style's 3 and 4 pixels a side, and one to spare.
constexpr int kTightMargins = 9;
constexpr int kWidestHint = 900;
constexpr int kWidestSpread = 1280;

}  // namespace

Grid::Grid(Form& form, const Table& structure, GridColumns columns)
    : QTableView(&form),
      form_(form),
      columns_(std::move(columns)),
      own_(structure),
      model_(new GridModel(*this)) {
  form.grids_.push_back(this);
  setModel(model_);
  setItemDelegate(new GridDelegate(this));
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollMode(ScrollPerPixel);
  setAlternatingRowColors(true);
  setWordWrap(false);
  setAutoScroll(false);
  setAccessibleName(form.windowTitle());
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  for (int column = 0; column < int(columns_.size()); ++column) {
    const Item& item = columns_[column].item;
    fields_.push_back(
        item->field.isEmpty() ? Field{.decimals = item->decimals} : structure.field(item->field));
    if (item->byDescription) {
      columns_[column].value = [item, &form](const Row& row) {
        return described(item, form.database(), row.text(item->field));
      };
    }
    const bool typed = item->kind == Kind::Box || item->kind == Kind::Combo;
    editors_.push_back(typed ? &form.addInput(item, bindColumn(column)) : nullptr);
    if (typed) editors_.back()->widget()->setParent(viewport());
    if (typed) editors_.back()->widget()->hide();
    const int bytes = item.shownBytes(displayWidth(fields_.back(), item), kWidestColumn);
    const int content = look::textWidth(*this, bytes) + (item->kind == Kind::Combo ? 22 : 0);
    setColumnWidth(column, std::max(content, fontMetrics().horizontalAdvance(item->label) + 18));
  }
  // Spare width goes to the widest text, not to an amount or a tick at the right edge.
  for (int column = 0; column < int(columns_.size()); ++column) {
    widths_.push_back(columnWidth(column));
    const bool isText =
        fieldOf(column).type == FieldType::Text && columns_[column].item->kind != Kind::Button;
    if (isText && (stretched_ < 0 || widths_[column] > widths_[stretched_])) stretched_ = column;
    const bool isTick = fieldOf(column).type == FieldType::Flag;
    if (columns_[column].item->kind == Kind::Shown && !isTick) fitted_.push_back(column);
  }
  full_ = widths_;
  hinted_ = full_;
  for (int column = 0; column < int(columns_.size()); ++column) {
    const Item& item = columns_[column].item;
    const int bytes = item.shownBytes(displayWidth(fields_[column], item), kFarthest);
    // A text may be all capitals, which are wider than the digits that a byte is measured in.
    const int capitals =
        fieldOf(column).type == FieldType::Text
            ? fontMetrics().horizontalAdvance(u'W') * bytes + kCellMargins
            : 0;
    whole_.push_back(std::max(look::textWidth(*this, bytes), capitals));
  }
}

QSize Grid::sizeHint() const {
  const int frame = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  const int width = std::accumulate(hinted_.begin(), hinted_.end(), frame);
  return {across_ ? width : std::min(width, isSpread_ ? kWidestSpread : kWidestHint),
          (horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height()) +
              visibleRows_ * kRowHeight + frame};
}

QSize Grid::minimumSizeHint() const { return {std::min(sizeHint().width(), 240), 4 * kRowHeight}; }

void Grid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (isVisible()) fitColumns();  // a wider page may give a long value its room
  giveSpare();
}

void Grid::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  fitColumns();
}

void Grid::fitToRows() {
  fittedRows_.clear();
  fitColumns();
  hinted_ = widths_;
  updateGeometry();
}

void Grid::giveSpare() {
  std::vector<int> widths = widths_;
  int spare = viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0);
  // Short of room, the columns sized to their values first give up what their cells keep beside the text
  // beyond the style's own margins, from the left, so that more of them show whole.
  for (const int column : fitted_) {
    const int given = std::clamp(-spare, 0, kCellMargins - kTightMargins);
    widths[column] -= given;
    spare += given;
  }
  if (stretched_ >= 0) widths[stretched_] += std::max(spare, 0);
  for (int column = 0; column < int(widths.size()); ++column)
    if (columnWidth(column) != widths[column]) setColumnWidth(column, widths[column]);
}

// The sum of the letters' widths: far quicker than shaping the whole text, and short of it only by kerning,
// which the cell's margins absorb.
int Grid::advance(const QString& text) {
  int width = 0;
  for (const QChar letter : text) {
    int& known = letterWidths_[letter.unicode()];
    if (known == 0) known = fontMetrics().horizontalAdvance(letter);
    width += known;
  }
  return width;
}

// A value that is only shown needs no room for the largest that its field could hold: its column is as wide
// as the widest on hand, so that a row of many amounts or names shows them all, and a long name grows past
// the usual room up to the page's width. Typed columns keep their room; an empty grid shows its headings.
void Grid::fitColumns() {
  // Measuring may look values up, which waits while a long job has the databases.
  if (!mayUseStore()) {
    if (!std::exchange(fitAwaited_, true))
      whenStoreFree(this, [this] {
        fitAwaited_ = false;
        fitColumns();
      });
    return;
  }
  // All rows are measured only when other rows have come, and otherwise those on view, where typing and
  // rules change values: a computed value may cost a lookup.
  std::vector<qint64> ids;
  ids.reserve(size_t(rows().size()));
  for (const Row& row : rows()) ids.push_back(row.id());
  const bool sameRows = ids == fittedRows_;
  fittedRows_ = std::move(ids);
  const int top = sameRows ? std::max(rowAt(0), 0) : 0;
  const int bottom =
      sameRows && rowAt(viewport()->height() - 1) >= 0 ? rowAt(viewport()->height() - 1) : rows().size() - 1;
  const bool none = rows().isEmpty();
  if (top > bottom && !none) return;
  const auto measure = [&](int row, int column) {
    return advance(model_->data(model_->index(row, column), Qt::DisplayRole).toString()) + kCellMargins;
  };
  // Before it is shown, the page is as wide as the grid may ask for.
  const int page = isVisible() ? viewport()->width() : isSpread_ ? kWidestSpread : kWidestHint;
  bool changed = false;
  for (const int column : fitted_) {
    // Rows on view only ever widen a column: it would not do for it to narrow while the user scrolls.
    int widest = sameRows && !none ? widths_[column] : advance(columns_[column].item->label) + kCellMargins;
    for (int row = top; row <= bottom; ++row) widest = std::max(widest, measure(row, column));
    const int room = std::max(full_[column], std::min(whole_[column], page));
    widest = std::max(std::min(widest, room), horizontalHeader()->minimumSectionSize());
    if (widest == widths_[column]) continue;
    widths_[column] = widest;
    changed = true;
  }
  if (changed) giveSpare();
}

Binding Grid::bindColumn(int column) {
  return {fieldOf(column),
          [this, column] { return current() ? (*current())[fieldOf(column).name] : fieldOf(column).blank(); },
          [this, column](const Value& value) { setCell(column, value); },
          [this] { return current() && (!editableWhen || editableWhen()); }};
}

void Grid::setCell(int column, const Value& value) {
  const Row before = *current();
  Row after = before;
  after.set(fieldOf(column).name, value);
  if (after == before) return;
  if (onEdit) onEdit(before, after);
  *current() = after;
}

void Grid::writeAtOnce(Database& database) {
  editableWhen = [this] { return !form_.isReadOnly(); };
  onEdit = [this, &database](const Row& before, Row& after) {
    try {
      Transaction transaction(database);
      database.update(before, after);
      transaction.commit();
    } catch (const Conflict&) {
      // The line shows what is stored now; one that is gone keeps what it was.
      if (const auto stored = database.reread(before)) *current() = *stored;
      throw;
    }
  };
}

bool Grid::isWorkable(int column) const {
  const Item& item = columns_[column].item;
  if (item->kind == Kind::Shown || position() < 0 || (item->writes && form_.isReadOnly())) return false;
  return (item->kind == Kind::Button || !editableWhen || editableWhen()) &&
         (!item->enabledWhen || item->enabledWhen());
}

void Grid::setRows(RowSet rows) {
  *rows_ = std::move(rows);
  fittedRows_.clear();  // new rows may not be stored yet, and all have the same id
  setPosition(0);
}

void Grid::standOnNone() {
  onNone_ = true;
  refresh();
}

void Grid::setPosition(int position, const Name& field) {
  onNone_ = false;
  position_ = std::clamp(position, 0, std::max(rows().size() - 1, 0));
  if (!field.isEmpty())
    column_ = int(std::ranges::find(fields_, field, &Field::name) - fields_.begin()) % int(fields_.size());
  editingRow_ = -1;
  if (form_.actgrid_ == this) ++form_.focusMoves_;
  refresh();
  scrollTo(currentIndex());
}

void Grid::refresh() {
  model_->follow();
  if (isVisible()) fitColumns();  // and when it comes into view: a hidden page's grid waits
  const QModelIndex cell = model_->index(position(), column_);
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  showCell();
}

// While the grid has the focus, the current cell of a typed column is always a box.
void Grid::showCell() {
  const bool active = form_.actgrid_ == this;
  Input* wanted = active && isTypedIn(column_) ? editors_[column_] : nullptr;
  if (wanted == editing_ && (!wanted || editingRow_ == position())) return placeEditor();
  const QScopedValueRollback quiet(form_.placingFocus_, true);
  Input* previous = std::exchange(editing_, wanted);
  editingRow_ = position();
  if (form_.current_ == previous) form_.current_ = nullptr;
  if (wanted) {
    wanted->refresh();
    wanted->discardTyping();
    placeEditor();
    if (onRightClick) wanted->widget()->setContextMenuPolicy(Qt::PreventContextMenu);
    wanted->widget()->show();
    wanted->widget()->setFocus();
    form_.enter(wanted);
  } else if (previous && previous->widget()->isAncestorOf(window()->focusWidget())) {
    setFocus();
  }
  if (previous && previous != wanted) previous->widget()->hide();
}

void Grid::resumeCell() {
  if (editing_ && form_.current_ == editing_) editing_->resumed();
}

void Grid::placeEditor() {
  if (editing_) editing_->widget()->setGeometry(visualRect(model_->index(position(), column_)));
}

void Grid::updateGeometries() {
  QTableView::updateGeometries();
  placeEditor();
}

void Grid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dy != 0) fitColumns();
  placeEditor();
}

bool Grid::mayEnter(bool explain) {
  if (!enterableWhen || enterableWhen()) return true;
  if (explain && onRefusedEntry) onRefusedEntry();
  return false;
}

void Grid::enterfocus() {
  if (rows().isEmpty() && onPastEnd) onPastEnd();
  if (!isWorkable(column_)) column_ = firstWorkable();
  refresh();
}

void Grid::leavefocus() {
  showCell();
  if (onLeaveGrid) onLeaveGrid();
}

void Grid::moveToCell(int position, int column) {
  const bool otherRow = position != this->position();
  column_ = column;
  setPosition(position);
  if (otherRow) rowChanged();
}

void Grid::rowChanged() {
  form_.act(onRowChange ? onRowChange : [] {});
}

void Grid::moveBy(int distance) {
  if (distance == 1 && position() == rows().size() - 1 && onPastEnd) {
    const int count = rows().size();
    const int notices = noticesShown();
    form_.act(onPastEnd);
    if (rows().size() > count) return moveToCell(count, firstWorkable());
    // Told that no line can follow, the user is back in the cell that they left.
    if (noticesShown() != notices) return moveToCell(position(), column_), resumeCell();
  }
  moveToCell(std::clamp(position() + distance, 0, std::max(rows().size() - 1, 0)), column_);
}

int Grid::firstWorkable() const {
  for (int column = 0; column < int(columns_.size()); ++column) {
    if (isWorkable(column)) return column;
  }
  return column_;
}

// Tab runs through the cells that are typed in; a grid without any is a single stop.
bool Grid::step(bool forward) {
  const int count = int(columns_.size());
  const int by = forward ? 1 : -1;
  const auto isStop = [this](int column) { return isWorkable(column) && columns_[column].item->tabStop; };
  if (std::ranges::none_of(editors_, [](Input* editor) { return editor && editor->isAvailable(); }))
    return false;
  for (int column = column_ + by; column >= 0 && column < count; column += by) {
    if (isStop(column)) return moveToCell(position(), column), true;
  }
  const int before = position();
  const int notices = noticesShown();
  moveBy(by);
  // Told that it cannot go on, such as past the last line that it may hold, the user stays in the cell:
  // what comes next is typed on, and must not reach a button beyond the grid.
  if (position() == before) return noticesShown() != notices;
  for (int column = forward ? 0 : count - 1; column >= 0 && column < count; column += by) {
    if (isStop(column)) return moveToCell(position(), column), true;
  }
  return true;
}

void Grid::operate(int column) {
  const Item& item = columns_[column].item;
  if (!isWorkable(column)) return;
  if (item->kind == Kind::Button) form_.act(item->action);
  if (item->kind != Kind::Check) return;
  form_.act([&] {
    setCell(column, !current()->flag(item->field));
    if (item->onChange) item->onChange();
  });
}

bool Grid::handleKey(const QKeyEvent& key) {
  const int code = key.key();
  const auto afterLeaving = [this](const Action& action) {
    if (form_.leaveBox()) action();
    editingRow_ = form_.current_ ? editingRow_ : -1;
    form_.refresh();
    return true;
  };
  if (const auto own = keys.find(code); own != keys.end()) {
    if (keysThatCancel.contains(code)) return form_.act(own->second), true;
    return afterLeaving([&] { form_.act(own->second); });
  }
  const int pageRows = std::max(viewport()->height() / kRowHeight - 1, 1);
  // A cell takes the keys that it uses only while it holds the focus; otherwise they move the grid.
  const bool inCell =
      editing_ &&
      (editing_->widget()->hasFocus() || editing_->widget()->isAncestorOf(QApplication::focusWidget()));
  const bool inList = inCell && editing_->item()->kind == Kind::Combo;
  const bool inText =
      inCell && !(key.modifiers() & Qt::ControlModifier) && (!inList || editing_->item()->editable);
  const auto move = [&](int distance) {
    return afterLeaving([&] {
      const bool wasOnNone = onNone_;
      if (wasOnNone) moveToCell(position_, column_);
      if (!wasOnNone || std::abs(distance) > 1) moveBy(distance);
    });
  };
  const auto shift = [&](int by) {
    return afterLeaving([&] {
      moveToCell(position(), std::clamp(column_ + by, 0, int(columns_.size()) - 1));
    });
  };
  switch (code) {
    case Qt::Key_Up: return !inList && move(-1);
    case Qt::Key_Down: return !inList && move(1);
    case Qt::Key_PageUp: return move(-pageRows);
    case Qt::Key_PageDown: return move(pageRows);
    case Qt::Key_Home: return !inText && move(-kFarthest);
    case Qt::Key_End: return !inText && move(kFarthest);
    case Qt::Key_Left: return !inText && shift(-1);
    case Qt::Key_Right: return !inText && shift(1);
    case Qt::Key_Space: return !editing_ && (operate(column_), true);
    case Qt::Key_Return:
    case Qt::Key_Enter: return !editing_ && onActivate && current() && (form_.act(onActivate), true);
    default: return false;
  }
}

bool Grid::handleClick(const QMouseEvent& click, bool twice) {
  const QModelIndex cell = indexAt(click.pos());
  if (!form_.leaveBox()) return true;
  editingRow_ = -1;
  if (!cell.isValid()) {
    form_.act(onClickBeside ? onClickBeside : [] {});
    return true;
  }
  moveToCell(cell.row(), cell.column());
  if (click.button() == Qt::RightButton) {
    if (onRightClick) form_.act(onRightClick);
  } else if (twice && onActivate) {
    form_.act(onActivate);
  } else if (!twice || columns_[column_].item->kind == Kind::Check) {
    operate(column_);
  }
  return true;
}

}  // namespace qorin
