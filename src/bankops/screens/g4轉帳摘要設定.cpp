/*
 * Edits the rows of c_media in a grid that has no Save step, with buttons to add and delete a row.
 * Codes added by other screens are merged in on reactivation, and closing a writable form clears
 * out the empty ones.
 */
#include "bankops/screens/g4轉帳摘要設定.h"

#include "bankops/rules/payments.h"
#include "bankops/rules/transfers.h"

namespace qorin::bankops {

g4轉帳摘要設定::g4轉帳摘要設定(Context& context)
    : Form(context, {.caption = "轉帳摘要設定", .使用權限系統編碼 = kBankOperationsRight}),
      grid_(new Grid(*this, database().table("c_media"),
                     {box("轉帳摘要", "轉帳摘要").width(20),
                      combo("交易別", "交易別").offering({kCredit, kDebit}).width(8)})) {
  grid_->writeAtOnce(database());
  grid_->setVisibleRows(10);
  grid_->setRows(database().from("c_media").all());
  content({{grid_}});
  buttons({button("新增(&A)", [this] { addCode(); }).writes(),
           button("刪除(&D)", [this] { deleteCode(); }).writes().enabledWhen([this] {
             return grid_->position() >= 0;
           })});
}

// Saving a transfer may have added a code meanwhile.
void g4轉帳摘要設定::reactivated() {
  attempt([this] {
    database().from("c_media").forEach([this](const Row& code) {
      // Rows are matched by id and only missing ones appended, so those already in the grid keep
      // their places.
      if (std::ranges::count(grid_->rows(), code.id(), &Row::id) == 0) grid_->rows().append(code);
    });
  });
  refresh();
}

void g4轉帳摘要設定::addCode() {
  grid_->rows().append(addMemoCode(database()));
  // The appended row is the last: with 5 rows now, its position is 4.
  grid_->setPosition(grid_->rows().size() - 1, "轉帳摘要");
  grid_->takeFocus();
}

void g4轉帳摘要設定::deleteCode() {
  const Row code = *grid_->current();
  if (!yesno("確定刪除摘要(" + cfix(code.text("轉帳摘要"), code.table().field("轉帳摘要").width) + ")資料?"))
    return;
  // The table comes first: if this throws, the grid still shows the row.
  deleteMemoCode(database(), code);
  const int position = grid_->position();
  grid_->rows().remove(position);
  grid_->setPosition(position);
}

// There is no Save here, so what is being typed is written too.
bool g4轉帳摘要設定::mayClose() {
  leave();
  return true;
}

void g4轉帳摘要設定::closed() {
  if (!isReadOnly()) deleteEmptyMemoCodes(database());
}

}  // namespace qorin::bankops
