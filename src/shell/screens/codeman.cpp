#include "shell/screens/codeman.h"

#include "schema/schema.h"
#include "shell/dialogs/printout.h"
#include "shell/rules/codetables.h"

namespace qorin {
namespace {

constexpr int kRight = 8;
constexpr const char* kKeysHint = "[F3].新增  [F4].刪除 (代碼空白自動刪除)";

/// The list of the code tables, itself kept like one.
class TableList : public Form {
 public:
  explicit TableList(Context& context)
      : Form(context, {.caption = "代碼檔清單", .使用權限系統編碼 = kRight}),
        grid_(new CodeGrid(*this, "_code")) {
    grid_->reload();
    content({{grid_}, {caption(kKeysHint)}});
    buttons({okButton([this] { accept(); }, "關閉(&C)")});
    onKey(Qt::Key_F3, [this] { grid_->append(); });
    onKey(Qt::Key_F4, [this] { grid_->deleteCurrent(); });
  }

 protected:
  bool mayClose() override { return grid_->tidy(); }

 private:
  CodeGrid* grid_;
};

}  // namespace

codeman::codeman(Context& context)
    : Form(context, {.caption = "代碼管理",
                     .使用權限系統編碼 = kRight,
                     .variables = {schema::fieldOf("_code", "代碼說明")}}) {
  // A grid for each table; only the chosen one is on view.
  std::vector<Item> grids;
  for (const Name& table : codeTables()) grids.emplace_back(tables_.emplace_back(new CodeGrid(*this, table)));
  content({
      {combo("", "代碼說明").offering("_code", "代碼說明").onChange([this] { tableChosen(); })},
      grids,
      {caption(kKeysHint)},
  });
  for (CodeGrid* grid : tables_) grid->setVisible(grid == tables_.front());
  buttons({button("印表(&P)", [this] { print(); }), okButton([this] { accept(); }, "關閉(&C)")});
  onKey(Qt::Key_F3, [this] {
    if (chosen_) chosen_->append();
  });
  onKey(Qt::Key_F4, [this] {
    if (chosen_) chosen_->deleteCurrent();
  });
  onKey(Qt::Key_F7, [this] { listTables(); });
  setMinimumWidth(420);
}

// The screen opens even when the list is wrong, so that F7 can mend it.
void codeman::opened() {
  attempt([this] { showTable(database().from("_code").first()); });
}

void codeman::closed() {
  if (chosen_ && !isReadOnly()) deleteBlankCodes(database(), chosen_->table());
}

void codeman::tableChosen() {
  const auto entry = database().from("_code").where(field("代碼說明") == vars()["代碼說明"]).first();
  vars().set("代碼說明", tbname_);
  showTable(entry);
}

void codeman::showTable(const std::optional<Row>& entry) {
  if (!entry) return;
  chosen_ = *std::ranges::find(tables_, codeTableOf(*entry), &CodeGrid::table);
  tbname_ = entry->text("代碼說明");
  vars().set("代碼說明", tbname_);
  for (CodeGrid* grid : tables_) grid->setVisible(grid == chosen_);
  chosen_->reload();
  chosen_->setPosition(0);
}

// The list may have renamed or dropped the table on view.
void codeman::listTables() {
  TableList(context()).exec();
  std::optional<Row> entry;
  for (const Row& row : database().from("_code").all()) {
    if (chosen_ && row.text("代碼檔").trimmed().toLower() == chosen_->table().text()) entry = row;
  }
  attempt([&] { showTable(entry ? entry : database().from("_code").first()); });
}

// Through the output dialog, which saves a PDF where there is no printer. An empty table still prints
// its headings, so the dialog is opened without fnprint's test for rows.
void codeman::print() {
  if (!chosen_) return;
  const Table& table = database().table(chosen_->table());
  const RowSet codes = database().from(table.name()).orderBy({codeField(table)}).all();
  const report::Report listing = codeReport(table, tbname_);
  printout(context(), listing, codes, 1).exec();
}

}  // namespace qorin
