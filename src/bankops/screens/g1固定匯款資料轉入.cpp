/*
 * Lets the user choose one kind of payee found in `rmtset`, or all of them, and hands the choice
 * back; making the remittances is left to the caller.
 */
#include "bankops/screens/g1固定匯款資料轉入.h"

#include "bankops/rules/payments.h"
#include "bankops/screens/paymentform.h"

namespace qorin::bankops {

g1固定匯款資料轉入::g1固定匯款資料轉入(Context& context)
    : Form(context, {.caption = "固定匯款資料轉入",
                     .使用權限系統編碼 = kBankOperationsRight,
                     .variables = {C("收款人類別", 10), L("全部")}}) {
  const Item kinds = kindsInUse("收款人類別:", "收款人類別", database().from("rmtset"));
  content(
      {{kinds.enabledWhen([this] { return !vars().flag("全部"); })}, {check("不分類別全部轉入", "全部")}});
  buttons({okButton([this] { accept(); }, "確定").writes(), cancelButton("取消")});
}

std::optional<QString> g1固定匯款資料轉入::choose() {
  if (!exec()) return std::nullopt;
  // The tick is asked first, since a kind picked before it was set may still stand in the
  // variable.
  return vars().flag("全部") ? QString() : vars().text("收款人類別");
}

}  // namespace qorin::bankops
