#pragma once

#include <QTableView>
#include <set>

#include "shell/forms/form.h"

namespace qorin {

class GridModel;

/// A column is read-only when it is a field's name or a computed value. An item (box, combo, check,
/// button) makes it one that the user works in, with the same rules as on a page; its label heads it.
struct GridColumn {
  GridColumn(const char* field) : GridColumn(field, field) {}
  GridColumn(const Name& field) : GridColumn(field.text(), field) {}
  GridColumn(QString heading, Name field) : item(shown(std::move(heading), std::move(field))) {}
  GridColumn(QString heading, std::function<Value(const Row&)> value, int bytes = 16, int decimals = 0)
      : item(shown(std::move(heading), Name()).width(bytes).decimals(decimals)), value(std::move(value)) {}
  GridColumn(Item item) : item(std::move(item)) {}

  /// For a computed text that stands for an amount.
  GridColumn rightAligned() const {
    GridColumn column = *this;
    column.isRightAligned = true;
    return column;
  }

  Item item;
  std::function<Value(const Row&)> value;
  bool isRightAligned = false;
};
using GridColumns = std::vector<GridColumn>;

/// A grid over rows in memory. Make it with `new` and place it as an item; the form owns it.
class Grid : public QTableView {
 public:
  Grid(Form& form, const Table& structure, GridColumns columns);

  /// May be changed freely; the grid follows at the form's next refresh.
  RowSet& rows() { return *rows_; }
  const RowSet& rows() const { return *rows_; }
  /// Shows other rows, from the top.
  void setRows(RowSet rows);
  /// Works on rows that live elsewhere.
  void useRows(RowSet& rows) { rows_ = &rows; }

  /// -1 while no row is current.
  int position() const { return onNone_ ? -1 : std::min(position_, rows_->size() - 1); }
  /// None while there are no rows, and after standOnNone().
  Row* current() { return position() < 0 ? nullptr : &rows()[position()]; }
  /// Moves without running a rule or onRowChange; to the column of that field, if one is named.
  void setPosition(int position, const Name& field = {});
  /// No row is current until the user moves; the first step comes back to where it stood.
  void standOnNone();
  /// Takes the focus, as when the user comes in by Tab.
  void takeFocus() { form_.giveFocus(this); }
  /// How many rows it asks room for.
  void setVisibleRows(int count) { visibleRows_ = count; }
  /// Asks room for its columns up to the width of a small screen, not only of a usual window.
  void spread() { isSpread_ = true; }
  /// Asks room for all its columns, however wide: the window that holds it takes what the workspace
  /// gives, and the grid scrolls beyond it.
  void spreadAcross() { isSpread_ = across_ = true; }
  bool isSpreadAcross() const { return across_; }
  /// Sizes the columns to the rows on hand and asks room for them rather than for the largest values
  /// that the fields hold: for a short list whose rows are all known before it is shown.
  void fitToRows();
  /// Each edited cell is written to its stored row at once, unless someone else changed the row.
  /// Such a grid is read-only under a read-only right.
  void writeAtOnce(Database& database);

  /// The user moved to another row.
  Action onRowChange;
  /// Enter or a double click on a row.
  Action onActivate;
  /// The user moved on from the last row, or came into an empty grid: it may add a row.
  Action onPastEnd;
  /// A click beside the rows.
  Action onClickBeside;
  Action onRightClick;
  /// The focus has left the grid.
  Action onLeaveGrid;
  /// May keep the user out; `onRefusedEntry` then says why.
  Test enterableWhen;
  Action onRefusedEntry;
  /// Asked when the user goes elsewhere; false keeps the focus in the grid.
  Test mayLeave;
  /// Whether cells can be changed at all.
  Test editableWhen;
  /// Runs before an edited row replaces the one it was; may write it, complete it or refuse.
  std::function<void(const Row& before, Row& after)> onEdit;
  /// An invalid colour leaves the row as it is.
  std::function<QColor(const Row&)> rowColour;
  /// Keys that work while the grid has the focus, such as F3 and F4. The cell is left first.
  std::map<int, Action> keys;
  /// Keys that act without leaving the cell: deleting a line must not need a valid one.
  std::set<int> keysThatCancel = {Qt::Key_F4};

  /// The field of the current column.
  Name currentField() const { return columns_[column_].item->field; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  /// The user moves by so many rows; a large number goes to the end.
  virtual void moveBy(int distance);
  /// Rows were replaced or changed.
  void refresh();
  void moveToCell(int position, int column);
  void rowChanged();
  bool isEditing() const { return editing_ != nullptr; }
  virtual void leavefocus();
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void updateGeometries() override;
  void keyboardSearch(const QString&) override {}
  void scrollContentsBy(int dx, int dy) override;
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}

  static constexpr int kFarthest = 1'000'000'000;
  Form& form_;

 private:
  friend class Form;
  friend class GridModel;

  const Field& fieldOf(int column) const { return fields_[column]; }
  Binding bindColumn(int column);
  void setCell(int column, const Value& value);
  bool isWorkable(int column) const;
  bool isTypedIn(int column) const { return editors_[column] && isWorkable(column); }
  int firstWorkable() const;
  /// After a notice: the cell's box keeps its value as it stands, without a selection to type over.
  void resumeCell();
  void showCell();
  void placeEditor();
  void operate(int column);
  /// Sizes the columns that are only shown to the values on hand.
  void fitColumns();
  /// The width of a text in the grid's font, as the sum of its letters'.
  int advance(const QString& text);
  /// Gives the columns their widths: what they leave goes to the widest text, and a row of columns wider
  /// than the page first gives up the room that its cells keep to spare.
  void giveSpare();

  bool mayEnter(bool explain = true);
  void enterfocus();
  bool step(bool forward);
  bool handleKey(const QKeyEvent& key);
  bool handleClick(const QMouseEvent& click, bool twice);

  GridColumns columns_;
  Fields fields_;
  std::vector<Input*> editors_;
  std::vector<int> widths_;
  /// Each column's width for the largest value that its field holds.
  std::vector<int> full_;
  /// The room that it asks for each column.
  std::vector<int> hinted_;
  /// The widest that a column may grow to for its values: its field's whole width, or what it is given.
  std::vector<int> whole_;
  /// The columns that are sized to their values.
  std::vector<int> fitted_;
  /// The rows that the columns were last fitted to.
  std::vector<qint64> fittedRows_;
  bool fitAwaited_ = false;
  QHash<char16_t, int> letterWidths_;
  int stretched_ = -1;
  RowSet own_;
  RowSet* rows_ = &own_;
  GridModel* model_;
  int position_ = 0;
  bool onNone_ = false;
  int column_ = 0;
  int visibleRows_ = 8;
  bool isSpread_ = false;
  bool across_ = false;
  Input* editing_ = nullptr;
  int editingRow_ = -1;
};

}  // namespace qorin
