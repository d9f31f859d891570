/*
 * Shows and edits the bills of one side, sales or purchases, together with their settlement lines.
 * Lines are written to the database as they are edited, while changes to the bill itself wait in
 * the draft until it is saved or recompute runs. After a change to the lines, recompute writes the
 * bill with fresh sums and shows it again. New bills come from the generation dialog, which takes
 * the place of the command for a new record. On purchases the screen also hands lines to the bank
 * and refuses to save a bill that was carried forward.
 */
#include "billing/screens/billscreen.h"

#include "billing/rules/bills.h"
#include "billing/screens/d2帳單收票.h"
#include "billing/screens/f2帳單付票.h"
#include "billing/screens/generationdialog.h"
#include "billing/screens/handoverdialog.h"
#include "billing/screens/printdialogs.h"
#include "masterdata/rules/directory.h"

namespace qorin::billing {
namespace {

Item figure(const Name& field) { return shown(labelOf(field), field); }

}  // namespace

// makeLines reads side_, and the browse grid takes its table from lines_, so the class has to
// declare these three members in this order.
BillScreen::BillScreen(Context& context, const Side& side)
    : baseform(
          context,
          {.caption = side.isSales ? "應收帳單管理" : "應付帳單管理",
           .dbf = side.bills,
           .key = {"帳單編號"},
           .使用權限系統編碼 = side.billRight,
           .start = side.isSales ? Start::FirstRow : Start::LastRow,
           .newWhenEmpty = false}),
      side_(side),
      lines_(makeLines()),
      browsedLines_(new Grid(*this, lines_->rows().table(), browseLineColumns())) {
  // Both grids draw on one set of rows, so rowShown fills them together.
  browsedLines_->useRows(lines_->rows());
  browsedLines_->setVisibleRows(4);
  editPage("資料維護", billPage());
  editPage(side.settling + "明細", linesPage());
  // Many amounts side by side: the browse takes all the room that it is given.
  browsePage("瀏覽", browseColumns(), {{browsedLines_}})->spreadAcross();
  bar().cmdNew = {"帳單產生(&A)", [this] { generate(); }, true};
  onPrint([this] { BillSummaryDialog(this->context(), side_).exec(); });
}

std::vector<Item> BillScreen::monthItems() {
  return {shown("帳單年月:", "年度"), caption("年"), shown("", "月份"), caption("月")};
}

// Leaving the discount box works out the balance on the row in memory; nothing is written until
// the bill is.
Rows BillScreen::billPage() {
  const Rows owed = {
      {figure("上期結欠")},
      {figure("本期金額")},
      {figure("本期合計")},
      {box("本期折讓:", "本期折讓").onLeave([this] { computeBalance(side_, row()); })}};
  const Rows settled = {
      {figure(side_.cashSum)}, {figure(side_.noteSum)}, {figure(side_.bankSum)}, {figure(side_.settledSum)}};
  Rows page = {
      {keyBox("帳單編號:", "帳單編號").inputMethod(false), shown("已轉下期", "已轉下期")},
      {figure(side_.partnerCode), related("", side_.partners, {side_.partnerCode}, "簡稱"),
       box("承辦公司:", "承辦公司"), related("", "own", {"承辦公司"}, "公司簡稱")},
      monthItems(),
      {figure("帳單起日"), figure("帳單迄日")},
      {group("帳款", owed), group(side_.settling, settled)},
      {figure("本期結欠")},
  };
  // Handing over to the bank exists for payable bills alone.
  if (side_.isSales) return page;
  const auto handOverButton = [this](const QString& caption, Route route) {
    return button(
               caption,
               [this, route] {
                 // The bill's figures stay in view beside the lines to be handed over.
                 const QRect figures = placeOf({"上期結欠", "本期金額", "本期合計", "本期折讓", "本期結欠"});
                 HandOverDialog(context(), route).exec({.inView = figures});
                 // The handover marks lines as paid out, so they are read again once the dialog
                 // closes.
                 rowShown();
               })
        .writes();
  };
  return page + Rows{{handOverButton("應付帳款轉帳", Route::Transfer),
                      handOverButton("應付帳款匯款", Route::Remittance)}};
}

Rows BillScreen::linesPage() {
  std::vector<Item> whose = {
      shown("帳單編號:", "帳單編號").id("編號"),
      related(side_.partnerKind + ":", side_.partners, {side_.partnerCode}, "簡稱")};
  std::ranges::copy(monthItems(), std::back_inserter(whose));
  Rows page = {
      whose, {figure(side_.cashSum), figure(side_.noteSum), figure(side_.bankSum), figure(side_.settledSum)}};
  if (!side_.isSales) {
    // Looks the supplier up when called, so the branch follows the bill that is shown.
    const auto branch = [this] {
      return masterdata::branchName(
          database(), database().findOrBlank("sup", {row()["廠商編號"]}).text("付款行庫"));
    };
    // Apart from the columns above, whose captions its longer ones would widen past a small screen.
    page.push_back({group(
        "", {{related("轉帳匯款帳號:", "sup", {"廠商編號"}, "付款帳號"), shown("轉帳匯款行庫:", branch)}})});
  }
  const Item add = button(side_.isSales ? "新增收款明細(F3)" : "新增付款明細(F3)", [this] { addLine(); });
  return page + Rows{{lines_},
                     {add.writes().enabledWhen([this] { return hasRow(); }),
                      caption(side_.isSales ? "F4.收款項次刪除" : "F4.付款項次刪除")}};
}

Grid* BillScreen::makeLines() {
  // recompute takes its sums from the stored lines, so an edited amount counts once onEdit has
  // written it.
  const auto amount = [this](const Name& field) {
    return box(field.text(), field).onLeave([this] { recompute(); });
  };
  GridColumns columns = {
      button(side_.isSales ? "收票" : "付票", [this] { settle(); }).writes(),
      side_.isSales ? box("票號", "票號").inputMethod(false) : shown("票號", "票號"),
      "票面金額",
      "票到期日",
      amount(side_.lineBankAmount),
      amount("現金"),
      box(side_.lineDate.text(), side_.lineDate),
      box("備註", "備註").wholeWidth()};
  if (!side_.isSales) columns.emplace_back("已轉帳匯款");
  auto* grid = new Grid(*this, database().table(side_.billLines), columns);
  grid->spread();
  grid->editableWhen = [this] { return !isReadOnly(); };
  // Passes the line as it was read along with the edited one, which gives writeLine the means to
  // tell what the user changed.
  grid->onEdit = [this](const Row& before, Row& after) { writeLine(database(), side_, before, after); };
  grid->keys = {{Qt::Key_F3, [this] { addLine(); }}, {Qt::Key_F4, [this] { deleteLine(); }}};
  return grid;
}

GridColumns BillScreen::browseColumns() {
  GridColumns columns = {
      "帳單編號", relatedColumn(side_.partnerKind, side_.partners, {side_.partnerCode}, "簡稱")};
  if (!side_.isSales) columns.push_back(relatedColumn("承辦公司", "own", {"承辦公司"}, "公司簡稱"));
  columns.insert(
      columns.end(), {"年度", "月份", "帳單起日", "帳單迄日", "上期結欠", "本期金額", "本期合計", "本期折讓",
                      side_.cashSum, side_.noteSum, side_.bankSum, side_.settledSum, "本期結欠"});
  if (!side_.isSales) columns.emplace_back("已轉下期");
  return columns;
}

GridColumns BillScreen::browseLineColumns() const {
  const Item remark = shown("備註", "備註").wholeWidth();
  if (side_.isSales)
    return {"項次", "票號", "票面金額", "票到期日", "收票序號", "匯款", "現金", "收款日期", remark};
  return {"票面金額", "票號", "票到期日", "轉帳匯款金額", "現金", "付款日期", remark, "已轉帳匯款"};
}

// The number as stored, not as typed: until the bill is saved its lines are still filed under the
// old one. There must be a stored bill, because value throws without one.
QString BillScreen::storedNumber() const { return draft().stored().value().text("帳單編號"); }

// Without a bill the grid gets an empty set of the same table, so no lines of the previous bill
// stay in view.
void BillScreen::rowShown() {
  RowSet stored =
      hasRow() ? linesOf(database(), side_, storedNumber()).all() : RowSet(lines_->rows().table());
  const bool sameBill =
      !stored.isEmpty() && lines_->current() &&
      compare(stored.front(), *lines_->current(), {"帳單編號"}) == 0;
  // Lines of the bill already shown are swapped in place, as after a handover. Another bill, or
  // one without lines, goes through setRows.
  if (sameBill) {
    lines_->rows() = std::move(stored);
  } else {
    lines_->setRows(std::move(stored));
  }
}

// Also writes what was typed on the bill so far, the discount for example, and not just the sums.
void BillScreen::recompute() { showRow(recomputeBill(database(), side_, *draft().stored(), row())); }

void BillScreen::addLine() {
  if (isReadOnly() || !hasRow()) return;
  // The qualifier is needed, since the member of the same name hides the free function.
  billing::addLine(database(), side_, storedNumber());
  rowShown();
  // Expects linesOf to return the new line last, and puts the cursor on its bank amount.
  lines_->setPosition(lines_->rows().size() - 1, side_.lineBankAmount);
  lines_->takeFocus();
}

void BillScreen::deleteLine() {
  if (isReadOnly()) return;
  if (!lines_->current()) return boxwow(side_.isSales ? "未指定收款明細" : "未指定付款明細");
  const Row line = *lines_->current();
  // Comes before the question, so the user is not asked to confirm a deletion that would be
  // refused.
  requireDeletable(database(), side_, line);
  if (!yesno(side_.isSales ? "確定刪除本筆收款明細?" : "確定刪除本筆付款明細?")) return;
  billing::deleteLine(database(), side_, line);
  // The bill's sums still include the deleted line until this runs.
  recompute();
}

void BillScreen::settle() {
  const Row line = *lines_->current();
  const Row bill = *draft().stored();
  // A dialog that was accepted has changed the line's figures, so the bill's sums must follow.
  if (side_.isSales ? d2帳單收票(context(), bill, line).exec() : f2帳單付票(context(), bill, line).exec())
    recompute();
}

void BillScreen::generate() {
  // Receivable bills give up their unsaved changes before the generation; payable ones keep them
  // for the merge below.
  if (side_.isSales) revert();
  // The bill as read, the typed values and the waiting state are taken now, because the revert
  // after the dialog discards them.
  const std::optional<Row> asRead = draft().stored();
  const Row edited = row();
  const bool waiting = keypressed();
  GenerationDialog(context(), side_).exec();
  revert();
  // What was typed on a payable bill stays waiting, over the bill as the generation left it.
  if (!waiting || !asRead || !hasRow() || draft().stored()->id() != asRead->id()) return;
  // With a discount of 50 typed and the amount raised from 2000 to 2500 by the generation, the row
  // ends up with both. Edits are not merged when the generation removed the bill, as the test on
  // the id returns first.
  row() = withEdits(side_, *asRead, edited, *draft().stored());
  refresh();
}

bool BillScreen::beforesave() {
  // generateBills sets this flag on the previous month's bills. A payable bill that has it loses
  // the typed changes, and returning false stops the save.
  if (!side_.isSales || !row().flag("已轉下期")) return true;
  revert();
  boxstop("此筆資料已轉下期.");
  return false;
}

// Runs as part of the save, so lines that follow a changed number and the bill itself are written
// together.
void BillScreen::duringsave() { prepareBill(database(), side_, *draft().stored(), row()); }

bool BillScreen::beforedelete() {
  requireNoLines(database(), side_, storedNumber());
  return true;
}

void BillScreen::duringdelete(const Row& deleted) {
  // Checked again at the deletion itself, as a line may have been added since beforedelete looked.
  requireNoLines(database(), side_, deleted.text("帳單編號"));
}

}  // namespace qorin::billing
