#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "shell/forms/grid.h"

namespace qorin {

/// Tells Qt's view what a Grid holds.
class GridModel : public QAbstractTableModel {
 public:
  static constexpr int kButtonRole = Qt::UserRole;

  explicit GridModel(Grid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

  /// Follows the grid's rows, keeping the view where it is.
  void follow();

  int rowCount(const QModelIndex& = {}) const override { return rowCount_; }
  int columnCount(const QModelIndex& = {}) const override { return int(grid_.columns_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// A button that writes is shown disabled while the screen is read-only.
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  Value valueAt(const QModelIndex& index) const;

  Grid& grid_;
  int rowCount_ = 0;
  mutable QHash<std::pair<int, int>, Value> computed_;
  mutable bool redrawAwaited_ = false;
};

/// Paints ticks in the middle of their cells, buttons, and the frame of the current cell.
class GridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace qorin
