/*
 * Edits check books, whose numbers, kind and account can be changed until the book is ticked 用訖.
 * Account details are shown by way of 付款銀行編號 and are not typed here. On saving, beforesave refuses
 * blank fields, and duringsave then checks the book's range against the database.
 */
#include "notes/screens/c1支票本設定.h"

#include "masterdata/screens/lookups.h"
#include "notes/rules/checkbooks.h"
#include "notes/screens/c1支票本列印.h"

namespace qorin::notes {

// The account is part of the key, since books of different accounts may hold the same numbers.
c1支票本設定::c1支票本設定(Context& context)
    : AccountForm(
          context,
          {.caption = "支票本設定",
           .dbf = "chkobook",
           .key = {"起始票號", "付款銀行編號"},
           .使用權限系統編碼 = 10,
           .start = Start::LastRow,
           .newWhenEmpty = false,
           .newfocus = "起始票號"},
          "付款銀行編號") {
  // aftersave shows its own message after a save.
  writemessage = false;
  // The test reads the row when it is called, so the answer follows the book on show. 列印抬頭 does
  // not use it and stays editable in a used-up book.
  const Test isOpen = [this] { return !row().flag("用訖"); };
  editPage(
      "資料維護",
      {
          {box("起始票號:", "起始票號").enabledWhen(isOpen),
           box("終止票號:", "終止票號").enabledWhen(isOpen)},
          {combo("票別:", "票別").offering({kCheck, kPromissoryNote}).enabledWhen(isOpen)},
          {box("付款銀行編號:", "付款銀行編號").lookup(masterdata::bank(*this, "支存")).enabledWhen(isOpen),
           ofAccount("銀行帳號:", "存款帳號")},
          {ofAccount("付款行庫代號:", "行庫代號"), accountBranch("付款行庫名稱:")},
          {ofAccount("戶名:", "戶名")},
          {check("列印發票人抬頭", "列印抬頭")},
          {shown("最後使用號碼", "最後使用號碼"), check("用訖", "用訖").enabledWhen([] { return false; })},
      });
  // The name serves twice, as the heading and as the field read from bank.
  const auto accountColumn = [this](const char* name) {
    return relatedColumn(name, "bank", {"付款銀行編號"}, name);
  };
  browsePage("瀏覽", {"起始票號", "終止票號", "票別", "付款銀行編號", accountColumn("行庫代號"),
                      accountColumn("存款帳號"), accountColumn("戶名")});
  onPrint([this] { c1支票本列印(this->context()).exec(); });
}

void c1支票本設定::newinit() { row().set("票別", kCheck); }

bool c1支票本設定::beforesave() {
  if (row().isBlank("起始票號")) return refuse("起始票號不可空白");
  if (row().isBlank("終止票號")) return refuse("終止票號不可空白");
  return !row().isBlank("付款銀行編號") || refuse("付款銀行編號不可空白");
}

// Relies on beforesave having refused a blank number or account.
void c1支票本設定::duringsave() { requireOwnRange(database(), row()); }

}  // namespace qorin::notes
