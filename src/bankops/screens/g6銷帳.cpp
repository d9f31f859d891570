/*
 * Imports two kinds of return file from the chosen drive and shows the tables cnl and trcnl, each
 * in a browser on its own page. readDiskette() runs both imports with one shared error log, then
 * repositions both browsers and shows the collected errors last.
 */
#include "bankops/screens/g6銷帳.h"

#include "bankops/rules/payments.h"
#include "bankops/rules/returnfiles.h"
#include "masterdata/rules/directory.h"
#include "schema/schema.h"
#include "shell/dialogs/writedisk.h"

namespace qorin::bankops {

g6銷帳::g6銷帳(Context& context)
    : Form(context, {.caption = "銀行銷帳記錄",
                     .使用權限系統編碼 = kBankOperationsRight,
                     .variables = {C("磁碟機", 1)}}),
      statement_(new Browser(*this, database().from("cnl"), statementColumns())),
      results_(new Browser(
          *this, database().from("trcnl"),
          {"票據收受日期", "票據號碼", "存款帳號", "票據金額", "票據收妥到期日", "票據到期日", "備註",
           "銷帳記號", "交易號碼"})) {
  vars().set("磁碟機", "A");
  statement_->setVisibleRows(12);
  statement_->spread();
  page("帳戶銷帳及餘額查詢", {{statement_}});
  page("代收票據", {{results_}});
  buttons({driveList("磁碟機", "磁碟機"), button("讀入磁片資料(&R)", [this] { readDiskette(); }).writes(),
           cancelButton("關閉(&C)")});
}

GridColumns g6銷帳::statementColumns() {
  // A statement line holds just 行庫編號, the key of the bank row; fields such as the account number
  // are looked up there for each line.
  const auto ofAccount = [this](const char* name) {
    return [this, name](const Row& line) { return database().findOrBlank("bank", {line["行庫編號"]})[name]; };
  };
  // Takes two lookups: 行庫編號 leads to the bank row, whose 行庫代號 leads to the branch name. The
  // captures are by value because the returned columns outlive this function.
  const auto branchName = [=, this](const Row& line) {
    return Value(masterdata::branchName(database(), ofAccount("行庫代號")(line).text()));
  };
  return {
      "交易序號",
      "交易代號",
      "行庫編號",
      {"行庫代號", ofAccount("行庫代號"), 7},
      {"行庫名稱", branchName, schema::fieldOf("bankall1", "分行名稱").width},
      {"存款帳號", ofAccount("存款帳號"), 11},
      "交易日期",
      shown("交易時間", "交易時間").mask("99:99:99"),
      "存入",
      "支出",
      "餘額",
      "票據號碼",
      "摘要",
      "交易狀態",
      "交易號碼"};
}

void g6銷帳::readDiskette() {
  const QChar drive = vars().text("磁碟機").at(0);
  logerror errors;
  for (const auto readFile : {importStatement, importCollectionResults})
    attempt([&] { asLongJob([&] { readFile(station(), drive, errors); }); });
  showLines();
  showerr(errors);
}

void g6銷帳::showLines() {
  statement_->standOn({});
  results_->standOn({});
}

}  // namespace qorin::bankops
