/*
 * Shows a row set in a grid until the user closes it. The columns are derived from the table's own
 * field list, so rows of any table can be passed.
 */
#include "shell/dialogs/iqform.h"

#include "shell/forms/grid.h"

namespace qorin {
namespace {

class Viewer : public Form {
 public:
  Viewer(Context& context, const RowSet& rows, const QString& title)
      : Form(context, {.caption = (title.isEmpty() ? "查詢結果" : title) + "       [Esc].關閉"}) {
    GridColumns columns;
    for (const Field& each : rows.table().fields()) {
      Item column = shown(each.name.text(), each.name);
      // Text takes the field's own width and a memo 40; other types keep the width that shown()
      // gives.
      if (each.type == FieldType::Text) column = column.width(each.width);
      if (each.type == FieldType::Memo) column = column.width(40);
      columns.emplace_back(column);
    }
    auto* grid = new Grid(*this, rows.table(), columns);
    grid->setRows(rows);
    grid->setVisibleRows(14);
    grid->spread();  // Every field of the set, as far as the screen allows.
    grid->rowColour = [grid](const Row& row) {
      const QColor linecolor(254, 255, 202);
      // The index comes from the row's address, so row must be an element of grid->rows(), not a
      // copy.
      return (&row - &grid->rows().front()) % 2 == 0 ? linecolor : QColor(Qt::white);
    };
    content({{grid}});
  }
};

}  // namespace

void iqform(Context& context, const RowSet& rows, const QString& title) {
  Viewer(context, rows, title).exec();
}

}  // namespace qorin
