/*
 * Lists the table logfile, where each line has one button to view the rows its transaction covers
 * and one to set them back to unsent. A further button opens the purge dialog.
 */
#include "bankops/screens/g7媒體查詢.h"

#include "bankops/rules/payments.h"
#include "bankops/rules/transactions.h"
#include "bankops/screens/g7媒體記錄刪除.h"
#include "shell/dialogs/iqform.h"

namespace qorin::bankops {

g7媒體查詢::g7媒體查詢(Context& context)
    : Form(context, {.caption = "媒體查詢", .使用權限系統編碼 = kBankOperationsRight}),
      log_(new Browser(
          *this, database().from("logfile"),
          {"交易號碼", "交易時間", "交易名稱", "交易代碼", "交易取消",
           button("瀏覽", [this] { browse(); }).width(8),
           button("還原", [this] { restore(); }).width(8).writes()})) {
  log_->setVisibleRows(12);
  content({{log_}});
  buttons({button("刪除(&D)", [this] { purge(); }).writes(), cancelButton("關閉(&C)")});
}

void g7媒體查詢::reactivated() {
  attempt([this] { log_->reload(); });
}

void g7媒體查詢::showNewest() { log_->standOn(log_->query().last()); }

void g7媒體查詢::browse() {
  // When coveredRows() yields nothing, no window opens.
  if (const auto rows = coveredRows(database(), osystem(), *log_->current())) iqform(context(), *rows);
}

void g7媒體查詢::restore() {
  const Row logged = *log_->current();
  if (!yesno("確定還原本次交易為未傳送狀態?")) return;
  // If this throws, neither the reload nor the closing message is reached.
  restoreTransaction(database(), logged);
  log_->reload();
  boxwait("還原完畢");
}

void g7媒體查詢::purge() {
  g7媒體記錄刪除(context()).exec();
  // The dialog's result is not asked for, so the list moves to its last line after a cancel too.
  showNewest();
}

}  // namespace qorin::bankops
