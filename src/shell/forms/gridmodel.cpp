/*
 * Feeds a Grid's rows to Qt's table view and paints the cells. The view asks data() role by role,
 * and valueAt() supplies the value: straight from the row for a field, through a cache for a
 * computed column. Cache entries are keyed by position and last until follow() runs, so it has to
 * run after rows change or computed cells keep old values. The delegate paints from the same
 * roles.
 */
#include "shell/forms/gridmodel.h"

#include <QPainter>

#include "platform/store/owner.h"
#include "shell/forms/input.h"
#include "shell/forms/look.h"

namespace qorin {

// Rows are added or removed at the end as far as Qt knows, wherever the change really was: going
// from 5 rows to 3 reports rows 3 to 4 as removed. The repaint at the end brings the remaining
// cells up to date. `rowCount_` changes only between the begin and end calls, as Qt requires.
void GridModel::follow() {
  computed_.clear();
  const int count = grid_.rows().size();
  if (count > rowCount_) {
    beginInsertRows({}, rowCount_, count - 1);
    rowCount_ = count;
    endInsertRows();
  } else if (count < rowCount_) {
    beginRemoveRows({}, count, rowCount_ - 1);
    rowCount_ = count;
    endRemoveRows();
  }
  grid_.viewport()->update();
}

Value GridModel::valueAt(const QModelIndex& index) const {
  const GridColumn& column = grid_.columns_[index.column()];
  const Row& row = grid_.rows()[index.row()];
  if (column.item->kind == Item::Kind::Button) return {};
  if (!column.value) return row[column.item->field];
  const std::pair place(index.row(), index.column());
  if (!computed_.contains(place)) {
    // A lookup waits while a long job has the databases; the cell is drawn again once it has ended.
    if (!mayUseStore()) {
      // Many cells may be refused in one paint; the flag lets only the first of them ask for a
      // redraw.
      if (!std::exchange(redrawAwaited_, true))
        whenStoreFree(&grid_, [this] {
          redrawAwaited_ = false;
          grid_.viewport()->update();
        });
      // Nothing is cached here, so the redraw computes the value afresh.
      return {};
    }
    try {
      computed_[place] = column.value(row);
    } catch (const Refusal&) {
      // The empty value is cached too, so the refused computation is not repeated at each paint.
      computed_[place] = {};  // Painting is no time for a message; the next action will give it.
    }
  }
  return computed_[place];
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // The rows can shrink before follow() runs, while the view still asks by the old count.
  if (index.row() >= grid_.rows().size()) return {};
  const Item& item = grid_.columns_[index.column()].item;
  if (role == kButtonRole) return item->kind == Item::Kind::Button ? item->label : QVariant();
  if (role == Qt::BackgroundRole && grid_.rowColour) {
    const QColor colour = grid_.rowColour(grid_.rows()[index.row()]);
    return colour.isValid() ? colour : QVariant();
  }
  if (role != Qt::DisplayRole && role != Qt::CheckStateRole && role != Qt::TextAlignmentRole) return {};
  const Value value = valueAt(index);
  const bool atRight = value.is<Decimal>() || grid_.columns_[index.column()].isRightAligned;
  if (role == Qt::TextAlignmentRole)
    return int(Qt::AlignVCenter | (atRight ? Qt::AlignRight : Qt::AlignLeft));
  // A bool answers only the check role and other values only the display role, so a tick cell
  // shows no text and a text cell no box.
  if (value.is<bool>() != (role == Qt::CheckStateRole)) return {};
  if (value.is<bool>()) return value.flag() ? Qt::Checked : Qt::Unchecked;
  return displayed(value, grid_.fieldOf(index.column()), item->mask, grid_.form_.yearDigits())
      .replace(u'\n', u' ');
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  const Item& item = grid_.columns_[section].item;
  return item->kind == Item::Kind::Button ? QString() : item->label;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags usual = QAbstractTableModel::flags(index);
  if (!index.isValid()) return usual;
  const Item& item = grid_.columns_[index.column()].item;
  const bool locked = item->kind == Item::Kind::Button && item->writes && grid_.form_.isReadOnly();
  return locked ? usual & ~Qt::ItemIsEnabled : usual;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const bool isTick = cell.features & QStyleOptionViewItem::HasCheckIndicator;
  // Cleared once `isTick` has been read, so that the style does not draw a second box beside the
  // centred one.
  cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  cell.state &= ~QStyle::State_HasFocus;
  const QColor own = index.data(Qt::BackgroundRole).value<QColor>();
  // A strong row colour stays visible under the selection: pure red has saturation 255 and is
  // kept, while a pale (255, 200, 200) has 55 and gives way to the light blue.
  const bool isMarked = own.isValid() && own.saturation() > 128;
  cell.palette.setColor(QPalette::Highlight, isMarked ? own : QColor(206, 224, 248));
  cell.palette.setColor(QPalette::HighlightedText, cell.palette.color(QPalette::Text));
  QStyle* style = option.widget->style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);

  QStyleOptionButton control;
  control.palette = option.palette;
  control.state = option.state & QStyle::State_Enabled;
  if (isTick) {
    control.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, option.rect);
    control.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &control, painter);
  } else if (const QVariant caption = index.data(GridModel::kButtonRole); caption.isValid()) {
    control.rect = option.rect.adjusted(2, 1, -2, -1);
    control.text = caption.toString();
    style->drawControl(QStyle::CE_PushButton, &control, painter);
  }
  // Tests `option`, since the focus state was taken out of `cell` above.
  if (option.state & QStyle::State_HasFocus) {
    painter->setPen(look::kAccent);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
}

}  // namespace qorin
