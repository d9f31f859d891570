/*
 * Edits issued notes on a page for the note, a page for its voucher lines and a list with a number
 * search. A new note gets its number from a check book through 付票編號, and its details stay editable
 * until it is marked 已印出. The voucher grid keeps its sum in 付款合計, which beforesave compares with
 * the note's amount. Printing and bulk cashing happen in dialogs that change stored notes, so the
 * row is reverted after them.
 */
#include "notes/screens/c2付票作業.h"

#include "notes/rules/issued.h"
#include "notes/screens/c2支票列印.h"
#include "notes/screens/c2票據兌現.h"

namespace qorin::notes {
namespace {

// The 16 in this text has to agree with kMostVoucherLines, which sets the grid's limit.
const QString kFullVoucherLines = "付款明細最多16筆, 筆數超過, 系統將自動刪除";

}  // namespace

c2付票作業::c2付票作業(Context& context)
    : IssuedNoteForm(
          context,
          {.caption = "付票管理",
           .使用權限系統編碼 = 10,
           .cviews = "付票支出明細view",
           .start = Start::LastRow,
           .variables = {C("尋找票據號碼", 9).upper()}}) {
  editPage("資料維護", noteRows());
  editPage("付款明細", voucherRows());
  addBrowsePage();
  onPrint([this] { printNote(); });
}

Rows c2付票作業::noteRows() {
  // A printed note must keep matching its paper, so these fields lock. c2票據還原 takes the mark off
  // again.
  const Test unprinted = [this] { return !row().flag("已印出"); };
  return {
      {shown("票據號碼:", "票據號碼"), shown("票別", "票別"), shown("序號:", "序號")},
      {shown("付款行庫:", "付款行庫"), ofAccount("付款行庫代號:", "行庫代號"),
       accountBranch("付款行庫名稱:")},
      {ofAccount("銀行帳號:", "存款帳號"), ofAccount("戶名", "戶名")},
      {box("開票日期:", "開票日期").enabledWhen(unprinted)},
      {box("票據金額:", "票據金額").enabledWhen(unprinted),
       box("票據到期日:", "票到期日").enabledWhen(unprinted)},
      {combo("收款人:", "收票人類別").offering("partner", "交易對象").enabledWhen(unprinted),
       partnerBox("收票人類別", "收票人代號", "收票人").enabledWhen(unprinted)},
      {shown("收款人名稱:", "收票人")},
      {box("付款內容:", "付款內容").enabledWhen(unprinted)},
      {check("禁止背書轉讓", "禁止背書轉讓").enabledWhen(unprinted),
       check("劃線", "劃線").enabledWhen(unprinted),
       check("已印出", "已印出").enabledWhen([] { return false; })},
      {stateTicks(), button("票據兌現", [this] { cashInBulk(); }).writes().noTab()},
  };
}

// A changed amount makes the grid compute again, and scanmethod stores the sum: lines of 3000 and
// 2000 give a 付款合計 of 5000.
Rows c2付票作業::voucherRows() {
  vouchers_ = linesGrid(
      {.criticalfield = "憑證金額",
       .maxitemno = kMostVoucherLines,
       .full提示訊息 = kFullVoucherLines,
       .scanmethod = [this] { row().set("付款合計", lines().sum("憑證金額")); }},
      {{"NO.", "項次"},
       box("憑證日期", "憑證日期"),
       box("憑證單號", "憑證單號"),
       box("憑證金額", "憑證金額").onChange([this] { vouchers_->compute(); })});
  // The serial is given at the save, so a blank one means the note is not stored yet and has
  // nothing for voucher lines to belong to.
  vouchers_->enterableWhen = [this] { return !row().isBlank("序號"); };
  vouchers_->onRefusedEntry = [] { boxwait("請先執行存檔動作!"); };
  return {{shown("票據號碼:", "票據號碼"), shown("付款合計:", "付款合計")},
          {vouchers_},
          {caption(kFullVoucherLines), caption("F4.項次刪除")}};
}

void c2付票作業::addBrowsePage() {
  const Action find = [this] { findNumber(); };
  Browser* notes = browsePage(
      "瀏覽",
      {"序號",
       "票據號碼",
       "票別",
       "付款行庫",
       accountBranchColumn("付款行庫名稱"),
       "票據金額",
       {"票據到期日", "票到期日"},
       "收票人類別",
       "收票人代號",
       "收票人",
       "付款內容",
       "付款合計",
       "開票日期",
       "已兌現",
       "作廢"},
      {{box("尋找票據號碼:", "尋找票據號碼").onChange(find).onReturn(find)}});
  // The last note found is yellow. A failed search empties foundSerial_, which matches no note
  // that has a serial.
  notes->rowColour = [this](const Row& note) {
    return QColor(note.text("序號") == foundSerial_ ? Qt::yellow : Qt::white);
  };
}

// Open edits are settled before the new row begins. If no book number is picked, the row is
// reverted, because beforesave would refuse it without a number.
void c2付票作業::newRow() {
  if (isReadOnly() || !mayLeaveRow()) return;
  IssuedNoteForm::newRow();
  付票編號() ? focus("票據金額") : revert();
}

// A 付款合計 of zero counts as no vouchers and passes. Otherwise it must equal the amount or the user
// must agree: 5000 against 5000 saves at once, 4000 against 5000 asks.
bool c2付票作業::beforesave() {
  if (row().isBlank("票據號碼")) return refuse("票據號碼不可空白");
  if (row().isBlank("票到期日")) return refuse("票到期日不可空白");
  const Decimal vouchers = row().number("付款合計");
  return vouchers <= 0 || vouchers == row().number("票據金額") ||
         yesno("票據金額與付款明細中之付款合計金額不符,是否強迫存檔?");
}

// An unknown number removes the highlight but leaves the current row where it is.
void c2付票作業::findNumber() {
  const auto found = noteFrom(database(), vars().text("尋找票據號碼"));
  foundSerial_ = found ? found->text("序號") : QString();
  if (found) seek({foundSerial_});
}

void c2付票作業::cashInBulk() {
  // Edits that stayed open could not be saved once their note is cashed.
  if (!mayLeaveRow()) return;
  // The note on show may be among those cashed, so its row is reverted whatever the dialog
  // returned.
  c2票據兌現(context()).exec();
  revert();
}

// Reverting and refreshing first hands the dialog the number of the stored note, not of an open
// edit. The last revert follows the dialog because printing may have set 已印出.
void c2付票作業::printNote() {
  revert();
  refresh();
  c2支票列印(context(), row().text("票據號碼")).exec();
  revert();
}

}  // namespace qorin::notes
