/*
 * Lets the user choose a period, one account or all, and the totals, then prints the list
 * described by `list_`. That description supplies the title, the date label and the function that
 * fetches the rows, so the screen itself holds no query.
 */
#include "notes/screens/accountlistform.h"

#include "masterdata/rules/directory.h"
#include "masterdata/screens/lookups.h"

namespace qorin::notes {
namespace {

// The lists of issued notes differ from their twins in the window's frame and the close button.
bool listsIssued(const AccountList& list) { return list.account == "付款行庫"; }

}  // namespace

// The base class is built first, so `list` is still whole when its title and account are read;
// only then is it moved into `list_`.
AccountListForm::AccountListForm(Context& context, AccountList list)
    : ListForm(context, {.caption = list.title,
                         .variables = {L("全部銀行"), C("編號", 2), L("銀行別統計"), L("當日合計")},
                         .maxButton = !listsIssued(list)}),
      list_(std::move(list)) {
  vars().set({{"全部銀行", true}, {"銀行別統計", true}});
  const auto branchName = [this] {
    return masterdata::branchName(
        database(), database().findOrBlank("bank", {vars()["編號"]}).text("行庫代號"));
  };
  content({
      periodRow(list_.dateLabel),
      {group("銀行", {{check("全部銀行", "全部銀行").onChange([this] { vars().clear("編號"); }),
                       button("選定銀行", [this] { chooseAccount(); }), shown("", "編號"),
                       shown("", branchName).id("分行名稱")}})},
      {check("印表時含銀行別統計", "銀行別統計"), check("印表時含當日合計", "當日合計")},
  });
  printButtons([this] { print(); }, listsIssued(list_) ? " 關閉(&C)" : "關閉(&C)");
}

void AccountListForm::chooseAccount() {
  // The choice has no meaning while all accounts are ticked. A lookup left without a result keeps
  // the earlier code.
  if (vars().flag("全部銀行")) return;
  if (const auto code = masterdata::bank(*this)(vars()["編號"])) vars().set("編號", *code);
}

void AccountListForm::print() {
  // If the box is unticked and no account chosen, the filter holds a blank code, which matches no
  // note, and not every account.
  const AccountFilter account = vars().flag("全部銀行") ? AccountFilter() : vars().text("編號");
  const Totals totals{vars().flag("銀行別統計"), vars().flag("當日合計")};
  fnprint(accountReport(list_, period(), account, totals), [&] {
    return list_.rows(database(), period(), account);
  });
}

}  // namespace qorin::notes
