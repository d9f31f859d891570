/*
 * Edits, browses and prints the companies in table own. A company keeps only the number of its
 * deposit account, 付票銀行編號; the branch code, account number and branch name shown with it are
 * reached through that number in table bank. Leaving the number's box runs a check that accepts a
 * blank or an account at a branch of the home bank.
 */
#include "masterdata/screens/a4公司資料.h"

#include "masterdata/reports/lists.h"
#include "masterdata/rules/directory.h"
#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"

namespace qorin::masterdata {

a4公司資料::a4公司資料(Context& context)
    : baseform(context, {.caption = "公司資料", .dbf = "own", .key = {"公司編號"}, .使用權限系統編碼 = 4}) {
  editPage(
      "資料維護",
      {
          {keyBox("公司編號:", "公司編號"),
           box("簡稱:", "公司簡稱").onLeave(shortNameRule(row(), "公司簡稱", "公司名稱")),
           box("統一編號:", "統一編號").inputMethod(false).onLeave(idNumberRule(row(), "統一編號"))},
          {box("公司名稱:", "公司名稱")},
          {addressBox("英文名稱:", "英文名稱").inputMethod(false)},
          {addressBox("公司地址:", "公司地址")},
          {phoneBox("電話1:", "電話一"), phoneBox("電話2:", "電話二"), phoneBox("電話3:", "電話三")},
          {phoneBox("傳真機:", "傳真機"), box("負責人:", "負責人")},
          {box("存款銀行編號:", "付票銀行編號").lookup(bank(*this)).onLeave([this] {
            return checkAccountIsAtHomeBank();
          })},
          {related("行庫代號:", "bank", {"付票銀行編號"}, "行庫代號"),
           related("存款帳號:", "bank", {"付票銀行編號"}, "存款帳號"),
           shown("行庫名稱:", [this] { return branchNameOf(row()); })},
          {box("所得稅稽徵機關", "所得稅稽徵機關"), box("所得稅媒體代號", "所得稅媒體代號")},
      });
  browsePage(
      "瀏覽",
      {"公司編號",
       "公司簡稱",
       "公司名稱",
       "英文名稱",
       "公司地址",
       "統一編號",
       "電話一",
       "電話二",
       "電話三",
       "傳真機",
       "負責人",
       {"存款銀行", [this](const Row& company) { return branchNameOf(company); }, 20}});
  onPrint([this] { fnprint(ownrpt(), [&] { return companiesWithAccounts(database()); }); });
}

Value a4公司資料::branchNameOf(const Row& company) const {
  // Goes in two steps: the account number finds the bank row, and that row's 行庫代號 finds the name.
  // With findOrBlank a company without an account goes on with a blank row instead of needing a
  // test here.
  return branchName(database(), database().findOrBlank("bank", {company["付票銀行編號"]}).text("行庫代號"));
}

bool a4公司資料::checkAccountIsAtHomeBank() {
  if (row().isBlank("付票銀行編號")) return true;
  const auto account = database().find("bank", {row()["付票銀行編號"]});
  if (account && schema::isHomeBranch(account->text("行庫代號"))) return true;
  // An account that exists but lies at another bank gets this message; a number that is not found
  // is emptied without one.
  if (account) boxwow("本分行非岱沐商銀分行,無法建檔");
  row().clear("付票銀行編號");
  return false;
}

}  // namespace qorin::masterdata
