/*
 * Offers the unsent transfers that this user may send and turns the ticked ones into a batch for
 * the diskette. They are read once into unsent_; the memo or the kind then narrows them in memory,
 * and each tick renews totals_. mayWrite relies on those totals to keep credits and debits apart.
 * build stores the dates and the account in terms_, from which print takes them again.
 */
#include "bankops/screens/g3媒體轉帳作業.h"

#include "bankops/reports/transferlists.h"
#include "bankops/rules/transfers.h"
#include "bankops/screens/paymentform.h"
#include "masterdata/rules/directory.h"
#include "masterdata/screens/lookups.h"

namespace qorin::bankops {

// The scope is asked for twice: the base class needs the right before the form exists, so it comes
// from the context, while unsent_ is filled afterwards through the form's own database and system.
g3媒體轉帳作業::g3媒體轉帳作業(Context& context, const QString& memo)
    : MediaForm(
          context,
          {.caption = "媒體轉帳作業",
           .使用權限系統編碼 = sendingScope(context.station.osystem).right,
           .variables = {D("轉帳日期"), D("預定扣帳日"), C("摘要", 8), C("交易別", 4),
                         C("銀行編號", 2).upper(), L("列印約定轉帳日")},
           .nothingTicked = "未選取任何資料轉帳,請重新選取"}),
      unsent_(unsentTransfers(database()).where(sendingScope(osystem()).transfers).all()) {
  vars().set({{"轉帳日期", today()}, {"預定扣帳日", today()}, {"摘要", memo}, {"列印約定轉帳日", true}});
  const Test picking = [this] { return !isWritten(); };
  pickGrid(
      "mediapk", "挑選",
      {"摘要", "交易別", "轉帳編號", "轉帳日期", "轉帳帳號", whole("mediapk", "轉帳戶名", "戶名"), "交易金額",
       "統一編號", "預定扣帳日"},
      [this] {
        // Counted again over all rows, with only the ticked ones let through.
        totals_ = totalsOf(picks().rows(), [this](const Row& row) { return picks().isTicked(row); });
      });
  picks().spread();
  content({
      {box("轉帳日期:", "轉帳日期").enabledWhen(picking),
       box("預定轉帳日:", "預定扣帳日").enabledWhen(picking),
       combo("摘要:", "摘要")
           .offering("c_media", "轉帳摘要", "交易別")
           .editable()
           .enabledWhen(picking)
           .onChange([this] { memoChosen(); }),
       options("交易別:", "交易別", {kCredit, kDebit}).enabledWhen(picking).onChange([this] {
         kindChosen();
       })},
      {&picks()},
      {totalsBlock(), accountBlock()},
  });
  buttons({check("列印約定轉帳日", "列印約定轉帳日"), picks().allButton(), picks().noneButton(),
           writeButton(), printButton(), cancelButton()});
  // Fills the grid for the first time, so it has to follow the setting of the memo and the
  // building of the grid. Without a memo the kind is blank too, and every transfer in unsent_ is
  // offered.
  memoChosen();
}

Item g3媒體轉帳作業::totalsBlock() {
  // Takes a pointer to a member and not its value: totals_ is replaced at every tick, and the box
  // has to read the new one.
  const auto total = [this](const QString& label, auto member, int bytes) {
    return shown(
        label, [this, member] { return Value(totals_.*member); }, bytes);
  };
  // A sum of the ticked amounts, each of up to thirteen digits, may pass the file's limit: it is shown
  // whole, so that the error list's complaint can be seen in it.
  constexpr int kSumDigits = 15;
  return group(
      "挑選合計",
      {{total("入帳筆數:", &TransferTotals::入帳筆數, 6),
        total("入帳總金額:", &TransferTotals::入帳總金額, 16).decimals(2).digits(kSumDigits)},
       {total("扣款筆數:", &TransferTotals::扣款筆數, 6),
        total("扣款總金額:", &TransferTotals::扣款總金額, 16).decimals(2).digits(kSumDigits)}});
}

Item g3媒體轉帳作業::accountBlock() {
  const auto key = [this] { return Values{vars()["銀行編號"]}; };
  const auto branchName = [this] { return masterdata::branchName(database(), account().text("行庫代號")); };
  const Item code =
      box("銀行編號:", "銀行編號").lookup(masterdata::bank(*this)).onLeave([this] { checkAccount(); });
  return group(
      "公司往來銀行帳號",
      {{code.enabledWhen([this] { return !isWritten(); }),
        relativefield("銀行帳號:", "bank", key, "存款帳號")},
       {relativefield("行庫代號:", "bank", key, "行庫代號"), shown("行庫名稱:", branchName)}});
}

// The memo decides the kind, and anything but a credit becomes a debit. The box is editable, so a
// typed memo that is no code yields an empty kind and sets 扣款. A blank memo leaves the kind as it
// was.
void g3媒體轉帳作業::memoChosen() {
  if (!vars().isBlank("摘要"))
    vars().set("交易別", kindOfMemo(database(), vars().text("摘要")) == kCredit ? kCredit : kDebit);
  list();
}

void g3媒體轉帳作業::kindChosen() {
  // Cleared before listing, since list() goes by the memo as long as there is one and would pass
  // over the kind just chosen.
  vars().clear("摘要");
  list();
}

// Goes by one field only: with the memo 薪資 and the kind 入帳, every transfer with that memo is
// offered, whatever its own kind. The kind counts only when the memo is blank, and a blank kind
// takes all.
void g3媒體轉帳作業::list() {
  const Name by = vars().isBlank("摘要") ? "交易別" : "摘要";
  const Value& chosen = vars()[by];
  // Filters unsent_ and not the rows on show, so that a wider choice brings back what a narrower
  // one left out, without another query.
  picks().offer(
      unsent_.filtered([&](const Row& transfer) { return chosen.isBlank() || transfer[by] == chosen; }));
}

Row g3媒體轉帳作業::account() const { return database().findOrBlank("bank", {vars()["銀行編號"]}); }

// A warning only; the code stays in its box. An id of 0 marks the blank row that account() gives
// for an unknown code.
void g3媒體轉帳作業::checkAccount() {
  if (vars().isBlank("銀行編號")) return boxwow("公司往來銀行帳號不可空白");
  if (account().id() == 0)
    boxwow("無此公司往來銀行帳號. 若未建檔, 請按<取消>退出本作業, 至基本資料-公司往來銀行帳號建檔!");
}

bool g3媒體轉帳作業::mayWrite() {
  if (vars().isBlank("轉帳日期") || vars().isBlank("預定扣帳日")) return refuse("日期不可空白");
  if (vars().isBlank("銀行編號")) return refuse("公司銀行編號不可空白");
  // One of the two counts has to be zero: 3 credits with no debits pass, 3 credits with 1 debit
  // are refused. No transfers at all pass here, as does one of neither kind, which is in no count.
  return totals_.入帳筆數 == 0 || totals_.扣款筆數 == 0 || refuse("入帳與扣款,必須分開處理");
}

MediaBatch g3媒體轉帳作業::build(const RowSet& ticked, logerror& errors) {
  // Kept for print, so that the list shows the terms the batch was built with, including the
  // account as it was read then.
  terms_ = {vars().date("轉帳日期"), vars().date("預定扣帳日"), account()};
  return transferBatch(ticked, terms_, errors);
}

void g3媒體轉帳作業::print(const MediaBatch& written) {
  // The tick is read at each printing, so one batch can be listed with or without the agreed date;
  // the rows are the same for both.
  const auto list = vars().flag("列印約定轉帳日") ? media : mediaNoDate;
  fnprint(list(database(), written, terms_), [&] { return mediaRows(written); });
}

}  // namespace qorin::bankops
