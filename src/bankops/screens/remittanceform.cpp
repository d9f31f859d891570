/*
 * Builds the boxes of a remittance and keeps fees and total in step with the amount. Typing an
 * amount runs calc(), which charges the row with what feesFor() returns; the derived form decides
 * through isFreeOfFees() whether there are fees at all. A typed payee name goes through
 * findpartner() to takePartner(), which fills in the payee.
 */
#include "bankops/screens/remittanceform.h"

#include "bankops/rules/remittances.h"
#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"
#include "shell/dialogs/getlist.h"

namespace qorin::bankops {

RemittanceForm::RemittanceForm(Context& context, Settings settings)
    : PaymentForm(
          context, std::move(settings),
          {.kind = "收款人類別",
           .code = "收款人代號",
           .name = "收款人戶名",
           .notOnFile = "此收款人未建檔",
           .carried = {"收款人類別", "申請人", "備註"}}) {}

Item RemittanceForm::branchBox() {
  return box("收款行庫:", "付款行庫").lookup(masterdata::helpbanks(*this)).nextfocus("匯款金額");
}

Item RemittanceForm::nameBox() {
  return fullWidthBox("收款人戶名", [this] { findpartner(); });
}

Item RemittanceForm::idBox() {
  return box("身份證號:", "統一編號").onLeave(masterdata::idNumberRule(row(), "統一編號"));
}

Item RemittanceForm::amountBox() {
  return box("匯款金額:", "匯款金額").onTyped([this] { calc(); });
}

Item RemittanceForm::feeBox(const Name& fee) {
  // A fee typed by hand only renews the total; calc() here would replace it with the computed one.
  return box(labelOf(fee), fee).onLeave([this] { addUp(row()); });
}

Item RemittanceForm::applicantBox() {
  const auto companies = [this] {
    return PickList{"公司資料", database().from("own"), {"公司編號", "公司名稱"}, 2};
  };
  return fullWidthBox("申請人").lookup(help(*this, companies)).nextfocus("備註");
}

Fees RemittanceForm::feesFor(Decimal amount) const {
  return isFreeOfFees() ? Fees() : remittanceFees(cfg(database()), amount);
}

void RemittanceForm::calc() {
  if (!hasRow()) return;
  try {
    charge(row(), feesFor(row().number("匯款金額")));
  } catch (const Refusal&) {
    // Fees too large for their fields refuse the amount, which would otherwise stay beside an old total.
    row().set("匯款金額", 0);
    // Brings fees and total back in line with the zero amount before the same refusal goes on to
    // the caller.
    charge(row(), feesFor(0));
    throw;
  }
}

bool RemittanceForm::takePartner() {
  const auto found = partner();
  if (found) takePayee(row(), *found);
  return found.has_value();
}

void RemittanceForm::findpartner() {
  if (searchByName() == Search::Matched) takePartner();
}

void RemittanceForm::newinit() {
  PaymentForm::newinit();
  // A new row starts with the fees for an amount of 0, before anything is typed.
  const Fees fees = feesFor(0);
  row().set({{"手續費", fees.手續費}, {"郵電費", fees.郵電費}});
}

}  // namespace qorin::bankops
