/*
 * Sets up the screen for the company's own accounts in `bank`, with a page to edit, a page to
 * browse and a printed list. Leaving the branch box applies the known-branch rule, and leaving the
 * account box runs checkAccount(). Branch and bank names are derived from the branch code.
 */
#include "masterdata/screens/a1公司銀行帳號.h"

#include "masterdata/reports/lists.h"
#include "masterdata/rules/directory.h"
#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"

namespace qorin::masterdata {

a1公司銀行帳號::a1公司銀行帳號(Context& context)
    : baseform(
          context, {.caption = "公司往來銀行帳號", .dbf = "bank", .key = {"編號"}, .使用權限系統編碼 = 1}) {
  // Reads the row whenever it is called, so the bank name follows the current branch code; its
  // first three characters are the key of `bankall`.
  const auto bankKey = [this] { return Values{bankCodeOf(row().text("行庫代號"))}; };
  editPage(
      "資料維護",
      {
          {keyBox("銀行編號:", "編號")},
          {box("行庫代號:", "行庫代號")
               .inputMethod(false)
               .lookup(helpbanks(*this))
               .onLeave(knownBranchRule(*this, row(), "行庫代號")),
           branchNameBox(*this, "行庫名稱:", row(), "行庫代號"),
           relativefield("銀行:", "bankall", bankKey, "銀行名稱")},
          {box("存款帳號:", "存款帳號").onLeave([this] { checkAccount(); })},
          {box("戶名:", "戶名")},
          {box("英文抬頭:", "英文抬頭").inputMethod(false)},
          {combo("存款類別:", "存款類別").offering(QStringList{"支存", "活存"}),
           check("票貼帳戶", "票貼帳戶").noTab()},
      });
  browsePage("瀏覽", {"編號", "行庫代號", branchNameColumn(*this, "銀行名稱", "行庫代號"), "存款帳號", "戶名",
                      "英文抬頭", "存款類別", "票貼帳戶", "列印抬頭"});
  onPrint([this] { fnprint(bankrpt(), [&] { return accountList(database()); }); });
}

// Needs the branch code as well as the account. An account that fails is cleared rather than left
// in the row.
void a1公司銀行帳號::checkAccount() {
  if (!checkHomeAccount(row().text("行庫代號"), row().text("存款帳號"))) row().clear("存款帳號");
}

}  // namespace qorin::masterdata
