/*
 * Builds the screen on which transfers in `medias` are entered, browsed, printed and deleted.
 * Choosing a partner fills in the holder, but the account only if it is at the home bank and fits
 * a transfer. The buttons lead to two dialogs, one that makes transfers of templates and one that
 * writes unsent transfers to a diskette; each works on stored rows, so the form settles its
 * current row first.
 */
#include "bankops/screens/g3轉帳.h"

#include "bankops/rules/transfers.h"
#include "bankops/screens/g3固定轉帳資料轉入.h"
#include "bankops/screens/g3媒體轉帳作業.h"
#include "bankops/screens/g3轉帳印表.h"
#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"

namespace qorin::bankops {

g3轉帳::g3轉帳(Context& context)
    : TransferForm(
          context,
          {.caption = "銀行轉帳作業",
           .dbf = "medias",
           .key = {"轉帳編號"},
           .autoserialno = Numbering::Proposed,
           .start = Start::LastRow}) {
  // Hands no result back to the box, so leaving it is not refused on account of this check;
  // transferFault judges the account on saving.
  const auto warnOfAccount = [this] {
    masterdata::checkHomeAccount(schema::kHomeBank, row().text("轉帳帳號"));
  };
  const Rows holder = {
      {keyBox("轉帳編號:", "轉帳編號").mask("999999"), shown("轉帳日期:", "轉帳日期"),
       shown("已存入磁片", "已存入磁片")},
      {kindBox(), codeBox()},
      {fullWidthBox("轉帳戶名", [this] { findpartner(); })},
      {box("轉帳帳號:", "轉帳帳號").mask(kAccountMask).onLeave(warnOfAccount),
       box("統一編號/身份證號:", "統一編號").onLeave(masterdata::idNumberRule(row(), "統一編號")).noTab()},
  };
  const Rows sending = {
      {shown("公司帳號:", "扣款帳號").mask(kAccountMask), shown("預定轉帳日:", "預定扣帳日")},
      {shown("行庫代號:", "行庫代號"), masterdata::branchNameBox(*this, "行庫名稱:", row(), "行庫代號")},
      {button("轉入磁片", [this] { openMedia(); }).writes().noTab(),
       button("產生固定轉帳資料", [this] { generate(); }).writes().noTab()},
  };
  editPage("資料維護", holder + entryRows() + sending);
  browsePage(
      "瀏覽",
      {"轉帳編號", "轉帳日期", "轉帳帳號", "統一編號", "交易金額",
       masterdata::branchNameColumn(*this, "主辦行庫", "行庫代號"), "預定扣帳日", "摘要", "已存入磁片"});
  onPrint([this] { g3轉帳印表(this->context()).exec(); });
}

// The payroll condition keeps salaries out of the range, so a user without that right cannot
// delete transfers they may not see.
void g3轉帳::deleteRow() { deleteRange(database().from("medias").where(payrollFilter(osystem()))); }

// Another bank's account may pass the check digit by chance; at the home bank it is a stranger's.
bool g3轉帳::partnerByCode() {
  if (const auto found = partner()) {
    const bool atHomeBank = schema::isHomeBranch(found->text("行庫代號")) || refuse(kNotAtHomeBank);
    // Worked out apart from the line above, so that a partner who fails both tests gets both
    // messages; joined by && the second would be skipped.
    const bool transferable = hasTransferableAccount(*found) || refuse(kNotAHomeAccount);
    // The holder is taken even when the account is not: the account is then left empty for the
    // user to fill in. The code itself is accepted in either case, or when no partner is found.
    takeHolder(*found, atHomeBank && transferable ? found->text("帳號") : QString());
  }
  return true;
}

bool g3轉帳::beforesave() { return maySave(transferFault(row())); }

void g3轉帳::generate() {
  // The form is set back before the dialog opens, without mayLeaveRow being asked as in openMedia.
  revert();
  refresh();
  if (g3固定轉帳資料轉入(context()).exec()) showRow(rows().last());
}

void g3轉帳::openMedia() {
  // Asks about every unsent transfer, whoever may see it; the dialog then narrows them to what
  // this user may send, so its list can be shorter or empty.
  if (!unsentTransfers(database()).exists()) return boxwow("無任何新轉帳資料可轉入磁片");
  if (!mayLeaveRow()) return;
  g3媒體轉帳作業(context()).exec();
  // The dialog may have changed the stored row that is on show, so the form does not keep its own
  // copy.
  revert();
}

}  // namespace qorin::bankops
