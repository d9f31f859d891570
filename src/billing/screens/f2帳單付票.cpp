/*
 * Shows the check that settles one line of a payable bill, loading the stored one or preparing a
 * new one. Saving lets the base form do its part and then settles the line; every way out goes
 * through finish(), whose argument tells the caller whether the line was settled.
 */
#include "billing/screens/f2帳單付票.h"

#include "billing/rules/bills.h"

namespace qorin::billing {

f2帳單付票::f2帳單付票(Context& context, Row bill, Row line)
    : IssuedNoteForm(
          context,
          {.caption = "付票管理",
           .使用權限系統編碼 = purchases().billRight,
           .buttonBar = false,
           .setcentury = true}),
      bill_(std::move(bill)),
      line_(std::move(line)) {
  writemessage = false;
  content({
      {shown("票據號碼:", "票據號碼"), shown("票別", "票別"), shown("序號:", "序號")},
      {shown("付款行庫:", "付款行庫"), ofAccount("付款行庫代號:", "行庫代號"),
       accountBranch("付款行庫名稱:")},
      {ofAccount("銀行帳號:", "存款帳號"), ofAccount("戶名:", "戶名")},
      {shown("收款人:", "收票人代號"), shown("", "收票人")},
      {box("開票日期:", "開票日期"), box("票到期日:", "票到期日")},
      {box("票據金額:", "票據金額").digits(8)},
      {box("付款內容:", "付款內容")},
      {check("禁止背書轉讓", "禁止背書轉讓").noTab(), check("劃線", "劃線").noTab(),
       shown("已印出", "已印出")},
      {stateTicks(false)},
  });
  // Without a row there is nothing to save and the dialog ends with false; a failed save keeps it
  // open.
  const auto confirm = [this] {
    if (!hasRow() || save()) finish(hasRow());
  };
  buttons({okButton(confirm, "確定").writes(), button("取消", [this] { finish(false); }).cancels()});
}

void f2帳單付票::opened() {
  if (!line_.isBlank("付票序號")) {
    showRow(noteOf(database(), purchases(), line_));
  } else {
    newRow();
    // A new check needs its number before it is filled from the bill; without one the dialog ends
    // here.
    if (!付票編號()) return finish(false);
    row().set(noteFor(database(), purchases(), bill_));
  }
  focusFirst();
}

void f2帳單付票::duringsave() {
  IssuedNoteForm::duringsave();
  settleLine(database(), purchases(), line_, row());
}

// Closing the window, unlike the cancel button, brings the line up to date with its stored check.
bool f2帳單付票::mayClose() {
  if (!hasRow() || appendmode() || isReadOnly()) return true;
  // Reads the stored check rather than row(), so edits not yet saved don't reach the line. The
  // window closes even if the attempt fails, and finish() then reports false.
  finish(attempt([this] { settleLine(database(), purchases(), line_, *draft().stored()); }));
  return true;
}

}  // namespace qorin::billing
