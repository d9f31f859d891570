/*
 * Shows one received note in a dialog, either the one that a bill line already names or a new one
 * filled from the bill. Confirming goes through the base form's save: beforesave() checks the note
 * and duringsave() carries it over to the line. A branch code missing from the directory is dealt
 * with in two steps on two different boxes, and branchToAdd_ carries the code from the first to
 * the second.
 */
#include "billing/screens/d2帳單收票.h"

#include "billing/rules/bills.h"
#include "masterdata/rules/directory.h"
#include "masterdata/screens/lookups.h"
#include "masterdata/screens/國內銀行資料.h"

namespace qorin::billing {

d2帳單收票::d2帳單收票(Context& context, Row bill, Row line)
    : ReceivedNoteForm(
          context,
          {.caption = "收票管理",
           .使用權限系統編碼 = sales().billRight,
           .buttonBar = false,
           .setcentury = true}),
      bill_(std::move(bill)),
      line_(std::move(line)) {
  writemessage = false;
  content(noteRows() + Rows{{group("票據現況", stateRows())}});
  // The dialog closes with success after a save that went through; a missing row or a failed save
  // leaves it open.
  const auto confirm = [this] {
    if (hasRow() ? save() : refuse("票據號碼不可空白!")) accept();
  };
  buttons({okButton(confirm, "確定").writes(), cancelButton("取消")});
}

Rows d2帳單收票::noteRows() {
  // Once 託收日期 is filled, the boxes tied to this test lock: number, due date, deposit account,
  // amount, branch and 發票人帳號. The remaining boxes stay open, 託收日期 itself among them, so clearing
  // that date unlocks the others again.
  const Test atHand = [this] { return row().isBlank("託收日期"); };
  const Item branch =
      box("付款行庫:", "付款行庫").lookup(masterdata::helpbanks(*this)).onLeave([this] { askAboutBranch(); });
  return {
      {noteNumberBox().enabledWhen(atHand), shown("序號:", "序號")},
      {dueDateBox(EmptyDueDate::CountsAsPast).enabledWhen(atHand), box("預定兌現日:", "預定兌現日")},
      {depositAccountBox().enabledWhen(atHand), ofAccount("存款帳號:", "存款帳號")},
      {ofAccount("行庫代號:", "行庫代號"), accountBranch("行庫名稱:")},
      {shown("發票人:", "付票人代號"), shown("發票人戶名:", "付款人")},
      {box("票據金額:", "票據金額").enabledWhen(atHand)},
      {branch.enabledWhen(atHand), masterdata::branchNameBox(*this, "行庫名稱:", row(), "付款行庫")},
      {box("發票人帳號:", "發票人帳號").inputMethod(false).enabledWhen(atHand).onEnter([this] {
        // The directory opens on entering this box, not on leaving the branch box, where the user
        // is merely asked. Until the focus arrives here the agreed code waits in branchToAdd_.
        addBranch();
      })},
      {box("收票日期:", "收票日期"), box("託收日期:", "託收日期").noTab()},
      {box("收款內容:", "收款內容")},
  };
}

Rows d2帳單收票::stateRows() {
  std::vector<Item> outcomes;
  for (const notes::Outcome& outcome : {notes::kCashed, notes::kTakenBack, notes::kBounced}) {
    outcomes.insert(outcomes.end(), {box(labelOf(outcome.date), outcome.date).noTab(), outcomeTick(outcome)});
  }
  return {outcomes,
          {check("墊付票款", "墊付票款").noTab(), check("票據貼現", "票據貼現").noTab(),
           shown("已存入磁片", "已存入磁片")}};
}

void d2帳單收票::opened() {
  // A blank 收票序號 means that the line has no note yet.
  line_.isBlank("收票序號") ? newRow() : showRow(noteOf(database(), sales(), line_));
  focusFirst();
}

void d2帳單收票::newinit() { row().set(noteFor(database(), sales(), bill_)); }

// Leaves a blank code, a known branch, or the bare code of a known bank as it is. For any other
// code it asks: yes remembers the code for addBranch(), no empties the box.
void d2帳單收票::askAboutBranch() {
  const QString code = row().text("付款行庫");
  // Forgets an earlier yes first, so that a code since replaced is not added later.
  branchToAdd_.clear();
  if (code.isEmpty() || masterdata::findBranch(database(), code)) return;
  const bool knowsBank = database().find("bankall", {masterdata::bankCodeOf(code)}).has_value();
  if (knowsBank && code.size() <= masterdata::kBankCodeLength) return;
  if (yesno(knowsBank ? "無此分行資料資料,是否新增!" : "無此基本資料,是否新增!", "提示訊息")) {
    branchToAdd_ = code;
  } else {
    row().clear("付款行庫");
  }
}

void d2帳單收票::addBranch() {
  // Taking the code out at once keeps a second visit to the box from opening the directory again.
  const QString code = std::exchange(branchToAdd_, {});
  if (code.isEmpty()) return;
  // The right is asked for before anything is written to the directory.
  masterdata::國內銀行資料::requireRightToAdd(osystem());
  masterdata::addToDirectory(database(), code);
  masterdata::國內銀行資料 directory(context());
  directory.limitToBank(masterdata::bankCodeOf(code));
  directory.AddNew(code);
  directory.exec();
  refresh();
}

bool d2帳單收票::beforesave() {
  if (row().flag("已存入磁片")) return refuse("票據已存入磁片, 不可修改!");
  // From here on startsAfresh() answers false even for a new note, and nothing in this class
  // resets the flag.
  if (row().isBlank("票據號碼") || row().isBlank("票據金額")) triedToSave_ = true;
  if (const QString missing = notes::missingFromReceivedNote(row()); !missing.isEmpty())
    return refuse(missing);
  return !row().isBlank("發票人帳號") || refuse("發票人帳號不可空白");
}

void d2帳單收票::duringsave() { settleLine(database(), sales(), line_, row()); }

}  // namespace qorin::billing
