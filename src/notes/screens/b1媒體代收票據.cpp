/*
 * Offers the unsent notes of one account or of all, has the ticked ones built into a diskette
 * batch, and prints what was written. The account box and the choice of ordinary or discounted
 * notes both refill the pick list. `MediaForm` calls `build` and `print`, which pass the work to
 * the collection rules and select the report by the kind of batch.
 */
#include "notes/screens/b1媒體代收票據.h"

#include "masterdata/rules/directory.h"
#include "masterdata/screens/lookups.h"
#include "notes/reports/collection.h"
#include "notes/screens/票貼申請單一覽.h"

namespace qorin::notes {

b1媒體代收票據::b1媒體代收票據(Context& context)
    : MediaForm(
          context,
          {.caption = "挑選轉入磁片代收票據",
           .使用權限系統編碼 = 9,
           .variables = {C("bank", 2).upper(), N("opt", 1)},
           .nothingTicked = "請先挑選票據",
           .remindsToPrint = false}) {
  // `batch()` casts this number straight to `Batch`, so it needs a valid value before the first
  // list is made.
  vars().set("opt", int(Batch::Ordinary));
  const auto account = [this] { return database().findOrBlank("bank", {vars()["bank"]}); };
  // The kind of batch is locked once the diskette is written, because `print` reads it again to
  // choose the report.
  content({
      {box("存款銀行編號:", "bank").lookup(masterdata::bank(*this)).sendtabkey().onLeave([this] {
         return chooseAccount();
       }),
       shown(
           "銀行帳號:", [=] { return account()["存款帳號"]; }, 11),
       shown("行庫名稱:",
             [=, this] { return masterdata::branchName(database(), account().text("行庫代號")); })},
      {options("", "opt", {"一般票據", "票貼票據"})
           .onChange([this] { listCandidates(); })
           .enabledWhen([this] { return !isWritten(); })},
      {pickGrid(
          "trf8pre", "確定代收",
          {{"票貼", "票據貼現"},
           "票據號碼",
           "票據金額",
           "票到期日",
           "存款銀行",
           "付票人類別",
           "付款人",
           "發票人帳號",
           "付款行庫",
           "付票人代號",
           "收款內容",
           "收票日期",
           "序號"})},
  });
  buttons({picks().allButton(), picks().noneButton(), writeButton("轉入磁片(&T)"), printButton(),
           button("補印票貼申請書(&R)", [this] { 票貼申請單一覽(this->context()).exec(); }),
           cancelButton("關閉(&C)")});
}

// A blank code passes and lists the notes of every account. An unknown one is cleared before the
// refusal and leaves the list as it was.
bool b1媒體代收票據::chooseAccount() {
  if (!vars().isBlank("bank") && !database().find("bank", {vars()["bank"]})) {
    vars().clear("bank");
    return refuse("無此公司往來銀行帳號. 若未建檔, 請按<取消>退出本作業, 至基本資料-公司往來銀行帳號建檔!");
  }
  listCandidates();
  return true;
}

void b1媒體代收票據::listCandidates() {
  picks().offer(collectionCandidates(database(), vars().text("bank"), batch()));
}

MediaBatch b1媒體代收票據::build(const RowSet& ticked, logerror& errors) {
  return collectionBatch(database(), ticked, today(), errors);
}

void b1媒體代收票據::print(const MediaBatch& written) {
  // Ordinary notes are printed from the records as they were written, with amount and date read
  // back. Discounted ones are printed from the source rows, which also hold the fields that the
  // application is sorted by.
  if (batch() == Batch::Ordinary) {
    fnprint(trf8(osystem().company), [&] { return submittedRecords(written); });
  } else {
    fnprint(
        票貼申請書沐銀(osystem().company), [&] { return discountedNotes(database(), written); },
        kApplicationCopies);
  }
}

}  // namespace qorin::notes
