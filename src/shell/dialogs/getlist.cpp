/*
 * Runs a dialog over a list of rows and answers the one the user picks. getlist and getfromfield
 * both go through ListDialog, the former with a search line added. A search narrows a copy of the
 * list; when several rows remain they are shown by a second dialog through getfromfield, and its
 * pick becomes the first dialog's answer. help turns getlist into a box's lookup, reducing the
 * picked row to its bound column.
 */
#include "shell/dialogs/getlist.h"

#include <QHeaderView>

#include "shell/forms/browser.h"

namespace qorin {
namespace {

enum class Search { Offered, None };

const Table& tableOf(const PickList& list) {
  return std::visit([](const auto& source) -> const Table& { return source.table(); }, list.sourcefile);
}

// boundcolumn counts from 1, so 1 means the first entry of fieldlist.
const Name& boundField(const PickList& list) { return list.fieldlist.at(list.boundcolumn - 1); }

// Looks for the pieces between the stars from left to right, each after the end of the one before.
// "*昌" splits into an empty piece, found at 0, and "昌", which may then stand anywhere. Text after
// the last piece is not looked at, so "昌" matches whatever begins with it.
bool matches(const QString& text, const QString& pattern) {
  qsizetype at = 0;
  for (bool anchored = true; const QString& piece : pattern.split(u'*')) {
    const qsizetype found = text.indexOf(piece, at);
    // The exchange clears anchored on the first pass, so just the first piece is tied to position
    // 0.
    if (found < 0 || (std::exchange(anchored, false) && found > 0)) return false;
    at = found + piece.size();
  }
  return true;
}

class ListDialog : public Form {
 public:
  ListDialog(Context& context, const PickList& list, const QString& initial, Search search)
      : Form(context, {.caption = list.helptitle,
                       .variables = {C("searchfield", 14), C("searchstring", 40)},
                       .closeBox = false}),
        list_(list),
        grid_(makeGrid(initial)) {
    grid_->setVisibleRows(11);
    grid_->spread();
    grid_->onActivate = [this] { confirm(); };
    content({{grid_}});
    if (search == Search::Offered) addSearch();
    buttons({okButton([this] { confirm(); }), cancelButton()});
  }

  std::optional<Row> pick() { return exec() ? picked_ : std::nullopt; }

 protected:
  void opened() override { grid_->setPosition(grid_->position()); }

 private:
  Grid* makeGrid(const QString& initial) {
    // Whole names, so that two partners that begin alike can be told apart.
    QStringList names;
    for (const Name& name : list_.fieldlist) names << name.text();
    const QStringList captions = list_.列示標題.value_or(names);
    GridColumns columns;
    for (const Name& name : list_.fieldlist) {
      // The number of columns made so far is this one's index. With fewer captions than fields,
      // value() gives the rest an empty heading.
      const QString heading = captions.value(qsizetype(columns.size()));
      columns.emplace_back(shown(heading, name).width(tableOf(list_).field(name).width));
    }
    Grid* grid = nullptr;
    if (const auto* query = std::get_if<Query>(&list_.sourcefile)) {
      auto* browser = new Browser(*this, *query, columns);
      // The query itself looks up the row to stand on; a blank initial asks for none.
      browser->standOn(
          initial.isEmpty() ? std::nullopt : query->where(field(boundField(list_)) == initial).first());
      grid = browser;
    } else {
      grid = new Grid(*this, tableOf(list_), columns);
      grid->setRows(std::get<RowSet>(list_.sourcefile));
      // Compared as printed text because initial is text. Without a match the position is left
      // alone.
      const auto start = std::ranges::find(
          grid->rows(), initial, [this](const Row& row) { return row.printed(boundField(list_)); });
      if (start != grid->rows().end()) grid->setPosition(int(start - grid->rows().begin()));
    }
    if (captions.isEmpty()) grid->horizontalHeader()->hide();
    return grid;
  }

  void addSearch() {
    QStringList fields;
    for (const Name& name : list_.搜尋名稱欄位.empty() ? list_.fieldlist : list_.搜尋名稱欄位) {
      // Patterns are matched against text, so fields of other types are not offered.
      if (tableOf(list_).field(name).type == FieldType::Text) fields << name.text();
    }
    vars().set("searchfield", fields.value(0));
    content({{combo("搜尋:", "searchfield").offering(fields).noTab(),
              box("", "searchstring").width(20).onReturn([this] { search(); }), caption("Enter")},
             {caption("* 為萬用字元, 例: \"*昌\" ")}});
  }

  void confirm() {
    // With no current row, as in an empty list, confirming leaves the dialog open.
    if (!grid_->current()) return;
    picked_ = *grid_->current();
    accept();
  }

  void search() {
    const QString pattern = vars().text("searchstring").trimmed();
    if (pattern.isEmpty()) return grid_->takeFocus();
    const Name searched = vars().text("searchfield");
    // A copy, so that list_ stays whole and the next search starts from all its rows again.
    PickList found = list_;
    RowSet leading;
    if (auto* query = std::get_if<Query>(&found.sourcefile)) {
      *query = query->where(field(searched).matches(pattern));
      // Two rows are enough to tell none, one and several apart without fetching the whole result.
      leading = query->head(2);
    } else {
      auto& rows = std::get<RowSet>(found.sourcefile);
      leading = rows = rows.filtered([&](const Row& row) { return matches(row.text(searched), pattern); });
    }
    if (leading.isEmpty()) return boxwow("無此相關資料");
    // A single match is taken without asking. Cancelling the second list leaves picked_ empty and
    // this dialog open for another search.
    picked_ = leading.size() == 1 ? leading.front() : getfromfield(context(), found);
    if (picked_) accept();
  }

  // Must stay declared before grid_, whose initialiser calls makeGrid, which reads it. Being a
  // reference, it needs the caller's list to outlive the dialog.
  const PickList& list_;
  Grid* grid_;
  std::optional<Row> picked_;
};

}  // namespace

std::optional<Row> getlist(Context& context, const PickList& list, const QString& initial) {
  return ListDialog(context, list, initial.trimmed(), Search::Offered).pick();
}

std::optional<Row> getfromfield(Context& context, const PickList& list, const QString& initial) {
  return ListDialog(context, list, initial.trimmed(), Search::None).pick();
}

Picker help(Form& form, std::function<PickList()> preprocess, std::function<void(const Row&)> afterprocess) {
  // The picker keeps a reference to the form, so it must not be used after the form is gone.
  return [&form, preprocess = std::move(preprocess),
          afterprocess = std::move(afterprocess)](const Value& current) -> std::optional<Value> {
    const PickList list = preprocess();
    const auto picked = getlist(form.context(), list, current.printed());
    if (!picked) return std::nullopt;
    if (afterprocess) afterprocess(*picked);
    return (*picked)[boundField(list)];
  };
}

}  // namespace qorin
