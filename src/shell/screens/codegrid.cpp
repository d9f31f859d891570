#include "shell/screens/codegrid.h"

#include "shell/rules/codetables.h"

namespace qorin {
namespace {

GridColumns everyField(const Table& table) {
  GridColumns columns;
  for (const Field& each : table.fields()) columns.emplace_back(box(each.name.text(), each.name));
  return columns;
}

}  // namespace

CodeGrid::CodeGrid(Form& form, const Name& table)
    : Grid(form, form.database().table(table), everyField(form.database().table(table))), table_(table) {
  setVisibleRows(12);
  editableWhen = [this] { return !form_.isReadOnly(); };
  onEdit = [this](const Row& before, Row& after) { store(before, after); };
  mayLeave = [this] { return tidy(); };
}

// The user stays on the row they were on, wherever it is now among the stored rows.
void CodeGrid::reload() {
  const qint64 id = current() ? current()->id() : 0;
  rows() = form_.database().from(table_).all();
  int at = position();
  for (int row = 0; id != 0 && row < rows().size(); ++row) {
    if (rows()[row].id() == id) at = row;
  }
  setPosition(at);
}

// The new line is stored once it has a code of its own.
void CodeGrid::append() {
  if (form_.isReadOnly()) return;
  takeFocus();
  rows().append();
  setPosition(rows().size() - 1, codeField(rows().table()));
}

// Only a line that the grid could be left with is stored: with a code, and one that no other row holds.
// A taken code is refused in its cell; a line without a code lives on the screen only, and a stored one
// whose code is emptied goes, as it would on leaving the grid.
void CodeGrid::store(const Row& before, Row& after) {
  Database& database = form_.database();
  const Name& code = codeField(after.table());
  try {
    Transaction transaction(database);
    if (!after.isBlank(code) &&
        database.from(table_).where(field(code) == after[code] && !isRow(before)).exists()) {
      throw Refusal(code.text() + u'=' + after.text(code) + " 重覆");
    }
    if (after.isBlank(code)) {
      if (before.id() != 0) database.remove(before);
      Row unstored(after.table());
      unstored.take(after);
      after = unstored;
    } else if (before.id() == 0) {
      after = database.insert(after);
    } else {
      database.update(before, after);
    }
    transaction.commit();
  } catch (const Conflict&) {
    reload();
    throw;
  }
}

void CodeGrid::deleteCurrent() {
  if (form_.isReadOnly() || !current()) return;
  const Name& code = codeField(rows().table());
  if (!yesno("確定刪除" + code.text() + u'=' + current()->text(code) + " 本筆資料?")) return;
  if (current()->id() != 0) {
    Transaction transaction(form_.database());
    form_.database().from(table_).where(isRow(*current()) && field(code) == (*current())[code]).remove();
    transaction.commit();
  }
  const int next = position();
  rows().remove(next);
  setPosition(next);
}

bool CodeGrid::tidy() {
  if (form_.isReadOnly()) return true;
  deleteBlankCodes(form_.database(), table_);
  reload();
  return !showerr(duplicateCodes(form_.database(), table_));
}

}  // namespace qorin
