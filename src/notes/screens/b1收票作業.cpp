/*
 * Edits received notes on one page and browses them on another, from entry through to cashing,
 * taking back or bouncing. The constructor puts the pages together from the row and column
 * builders; the handlers of the boxes then keep flags, dates and branch codes in step on the
 * current row. `beforesave` checks the required fields, and the print command opens the diskette
 * screen. Jumping to a serial number or opening that screen first drops unsaved edits.
 */
#include "notes/screens/b1收票作業.h"

#include "masterdata/rules/directory.h"
#include "masterdata/screens/lookups.h"
#include "masterdata/screens/國內銀行資料.h"
#include "notes/screens/b1媒體代收票據.h"

namespace qorin::notes {

b1收票作業::b1收票作業(Context& context)
    : ReceivedNoteForm(
          context,
          {.caption = "收票管理",
           .使用權限系統編碼 = 9,
           .start = Start::LastRow,
           .newfocus = "票據號碼",
           .variables = {C("SerialNo", 6)}}) {
  Rows rows = noteRows();
  rows.push_back({group("票據現況", outcomeRows())});
  editPage("資料維護", rows);
  browsePage("瀏覽", browseColumns());
  bar().cmdPrint = {"磁片代收(&P)", [this] { collect(); }};
}

Rows b1收票作業::noteRows() {
  // What went to the bank on a diskette stays as the bank has it.
  const Test unsent = [this] { return !row().flag("已存入磁片"); };
  // A note still being added is not stored, so the serial box opens only for a stored row.
  const Test isStored = [this] { return hasRow() && !appendmode(); };
  return {
      {noteNumberBox(),
       box("序號:", "SerialNo").noTab().enabledWhen(isStored).onTyped([this] { goToSerial(); })},
      {dueDateBox(EmptyDueDate::LeavesItEmpty).enabledWhen(unsent), box("預定兌現日:", "預定兌現日")},
      {box("收票日期:", "收票日期"), box("託收日期:", "託收日期").noTab()},
      {box("票據金額:", "票據金額").digits(10).enabledWhen(unsent)},
      {box("付款行庫:", "付款行庫").lookup(masterdata::helpbanks(*this)).enabledWhen(unsent).onLeave([this] {
         return checkDrawerBranch();
       }),
       masterdata::branchNameBox(*this, "行庫名稱:", row(), "付款行庫")},
      {box("發票人帳號:", "發票人帳號").inputMethod(false).enabledWhen(unsent)},
      {depositAccountBox().enabledWhen(unsent), ofAccount("存款帳號:", "存款帳號")},
      {ofAccount("行庫代號:", "行庫代號"), accountBranch("行庫名稱:")},
      {combo("發票人:", "付票人類別").offering("partner", "交易對象").enabledWhen(unsent),
       // A name may be all capitals, which are wider than the digits that a box is measured in.
       partnerBox("付票人類別", "付票人代號", "付款人").enabledWhen(unsent),
       shown("發票人戶名:", "付款人").width(36)},
      {box("收款內容:", "收款內容")},
  };
}

Rows b1收票作業::outcomeRows() {
  // The flag follows the date: typing a day sets it and emptying the box clears it. This touches
  // that one outcome only and does not go through `markOutcome`.
  const auto dateBox = [this](const Outcome& outcome) {
    return box(outcome.date + QString(":"), outcome.date).noTab().onLeave([this, outcome] {
      row().set(outcome.flag, !row().isBlank(outcome.date));
    });
  };
  const auto tickWithDate = [this](const Outcome& outcome) {
    const Item tick = outcomeTick(outcome);
    // The tick already has a handler, which is copied into `mark` before `onChange` replaces it.
    // Ticking still runs that handler; unticking clears the date, so that no date remains without
    // its flag.
    return tick.onChange([this, outcome, mark = tick->onChange] {
      row().flag(outcome.flag) ? mark() : row().clear(outcome.date);
    });
  };
  // `已存入磁片` is shown but can't be changed here, since it decides which boxes of the note are
  // locked.
  return {
      {dateBox(kCashed), outcomeTick(kCashed), dateBox(kTakenBack), tickWithDate(kTakenBack),
       dateBox(kBounced), tickWithDate(kBounced)},
      {check("票據貼現", "票據貼現").noTab(),
       check("已存入磁片", "已存入磁片").enabledWhen([] { return false; })},
  };
}

// A pair gives the heading first and then the field it shows; a single name serves as both.
GridColumns b1收票作業::browseColumns() {
  return {
      "序號",
      "票據號碼",
      "付款行庫",
      masterdata::branchNameColumn(*this, "付款行庫名稱", "付款行庫"),
      "發票人帳號",
      "票據金額",
      {"票據到期日", "票到期日"},
      "預定兌現日",
      "付票人類別",
      {"發票人戶名", "付款人"},
      "收款內容",
      "託收日期",
      "兌現日期",
      "收票日期",
      "存款銀行",
      accountBranchColumn("存款銀行名稱"),
      "已兌現",
      "領回",
      "退票",
      "墊付票款",
      "票據貼現"};
}

// The due date is checked last and separately, because its box may be left empty and the shared
// check does not cover it.
bool b1收票作業::beforesave() {
  if (const QString missing = missingFromReceivedNote(row()); !missing.isEmpty()) return refuse(missing);
  return !row().isBlank("票到期日") || refuse("票到期日不可空白");
}

// Only after typing: the arrow keys pass through the box, and that must not cost the edits.
void b1收票作業::goToSerial() {
  // The number is read before `revert`, since showing a row puts that row's own serial into
  // `SerialNo` and the typed one would be lost.
  const QString serial = vars().text("SerialNo");
  revert();
  if (!seek({serial})) throw Refusal("無此票據序號:(" + serial + ")");
}

// A blank or known code passes. An unknown code of full length may be a new branch, so the user
// can add it; a shorter one is treated as a typing error. Refusing or declining clears the box and
// keeps the user from leaving with a bad code.
bool b1收票作業::checkDrawerBranch() {
  const QString code = row().text("付款行庫");
  if (code.isEmpty() || masterdata::findBranch(database(), code)) return true;
  const bool isWhole = code.trimmed().size() == masterdata::kBranchCodeLength;
  if (isWhole ? yesno("無此分行資料資料,是否新增?") : refuse("分行代號輸入錯誤")) {
    masterdata::國內銀行資料 directory(context());
    // The directory opens with the typed code already in a new entry, and the code is accepted
    // when that screen closes.
    directory.AddNew(code);
    directory.exec();
    return true;
  }
  row().clear("付款行庫");
  return false;
}

void b1收票作業::collect() {
  // Edits are dropped before the other screen works on the same notes, so that its list is made
  // from stored rows. The second `revert` follows because notes may have been sent meanwhile,
  // which also decides what is locked here.
  revert();
  refresh();
  b1媒體代收票據(context()).exec();
  revert();
}

}  // namespace qorin::notes
