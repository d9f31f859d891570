/*
 * Asks for a transaction number and purges the log up to and including it.
 */
#include "bankops/screens/g7媒體記錄刪除.h"

#include "bankops/rules/payments.h"
#include "bankops/rules/transactions.h"

namespace qorin::bankops {

g7媒體記錄刪除::g7媒體記錄刪除(Context& context)
    : Form(context, {.caption = "媒體記錄刪除",
                     .使用權限系統編碼 = kBankOperationsRight,
                     .variables = {C("交易號碼", 4).upper()}}) {
  vars().set("交易號碼", "0001");
  content({{box("交易號碼:", "交易號碼")}, {caption("刪除小於等於此交易號碼之所有交易記錄")}});
  buttons({okButton([this] { purge(); }).writes(), cancelButton()});
}

void g7媒體記錄刪除::purge() {
  // The result of purgeLog() decides only whether the user is told that the last number was kept;
  // the closing message follows either way.
  if (purgeLog(database(), vars().text("交易號碼"))) boxdone("交易記錄最後一筆號碼將予保留");
  boxwait("刪除完畢");
  accept();
}

}  // namespace qorin::bankops
