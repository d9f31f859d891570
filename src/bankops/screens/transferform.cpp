/*
 * Holds what transfer forms share: the payroll restriction on their rows, the entry boxes, and the
 * copying of a partner's name, ID and account into the row. Saving also passes the row to
 * keepMemo().
 */
#include "bankops/screens/transferform.h"

#include "bankops/rules/transfers.h"
#include "masterdata/screens/lookups.h"

namespace qorin::bankops {
namespace {

// Takes the System as a parameter because it runs before the base is built, when the form's own
// osystem() cannot be called yet.
baseform::Settings restricted(baseform::Settings settings, const System& osystem) {
  settings.restriction = payrollFilter(osystem);
  return settings;
}

}  // namespace

TransferForm::TransferForm(Context& context, Settings settings)
    : PaymentForm(
          context, restricted(std::move(settings), context.station.osystem),
          {.kind = "轉帳人類別",
           .code = "轉帳人代號",
           .name = "轉帳戶名",
           .notOnFile = "此轉帳人未建檔",
           .carried = {"轉帳人類別", "摘要", "交易別"}}) {
  // Such a user is not offered the search; the button only reads the permitted rows anew.
  if (!payrollFilter(osystem()).passesAll()) bar().cmdFind.click = [this] { reactivated(); };
}

Rows TransferForm::entryRows() {
  const auto proposeKind = [this] {
    // Only a blank kind is filled in, so one the user chose survives a later change of the memo.
    if (row().isBlank("交易別")) row().set("交易別", kindOfMemo(database(), row().text("摘要")));
  };
  return {
      {box("交易金額:", "交易金額")},
      {box("摘要:", "摘要")
           .lookup(masterdata::help摘要(*this, row()))
           .nextfocus("交易別")
           .onTyped(proposeKind),
       combo("交易別:", "交易別").offering({kCredit, kDebit})},
  };
}

// The account is passed separately so that a caller can withhold it: an empty one still brings
// over name and ID.
void TransferForm::takeHolder(const Row& partner, const QString& account) {
  row().set({{"轉帳戶名", partner["名稱"]},
             {"統一編號", partner["統一編號"]},
             {"轉帳帳號", transferAccount(account)}});
}

PaymentForm::Search TransferForm::findpartner() {
  const Search search = searchByName();
  if (const auto found = search == Search::Matched ? partner() : std::nullopt) {
    // The branch is tested before the account, and && stops at the first failure, so the user gets
    // one message, not two.
    const bool usable =
        (schema::isHomeBranch(found->text("行庫代號")) || refuse("轉帳作業只限於岱沐商銀")) &&
        (hasTransferableAccount(*found) || refuse("轉帳帳號不是岱沐商銀帳號"));
    takeHolder(*found, usable ? found->text("帳號") : QString());
  }
  return search;
}

void TransferForm::duringsave() { keepMemo(database(), row()); }

}  // namespace qorin::bankops
