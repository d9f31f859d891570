/*
 * Builds the screen on which remittances in `rmts` are entered, browsed and printed. The boxes
 * write to the current row, and the amount, the fees and the total are worked out again when the
 * total is left or the fee tick changes. Two buttons go beyond the row: one makes remittances of
 * templates and moves to the last of them, the other opens the diskette dialog on the unsent ones.
 */
#include "bankops/screens/g1匯款.h"

#include "bankops/rules/remittances.h"
#include "bankops/screens/g1匯款印表.h"
#include "bankops/screens/g1固定匯款資料轉入.h"
#include "bankops/screens/g1媒體匯款作業.h"
#include "masterdata/rules/directory.h"
#include "masterdata/screens/lookups.h"

namespace qorin::bankops {

g1匯款::g1匯款(Context& context)
    : RemittanceForm(
          context,
          {.caption = "匯款作業",
           .dbf = "rmts",
           .key = {"匯款編號"},
           .autoserialno = Numbering::Proposed,
           .start = Start::LastRow}) {
  // Typing a total works backwards: the fees are looked up for the typed total itself, and
  // chargeOutOfTotal gets them together with the row.
  const auto amountFromTotal = [this] { chargeOutOfTotal(row(), feesFor(row().number("總金額"))); };
  editPage(
      "資料維護",
      {
          {keyBox("匯款編號:", "匯款編號").inputMethod(false), shown("匯款日期:", "匯款日期"),
           shown("已存入磁片", "已存入磁片")},
          {kindBox(), codeBox()},
          {branchBox().onLeave([this] { return checkBranch(); }).noTab(),
           masterdata::branchNameBox(*this, "收款行庫名稱:", row(), "付款行庫")},
          {box("收款人帳號:", "收款人帳號").noTab(), idBox().noTab()},
          {nameBox().noTab()},
          {amountBox(),
           check("不計手續郵電費", "不計手續郵電費").setting().onChange([this] { calc(); }).noTab()},
          {feeBox("手續費").noTab(), feeBox("郵電費").noTab()},
          {box("總金額:", "總金額").onLeave(amountFromTotal).noTab()},
          {applicantBox()},
          {fullWidthBox("備註")},
          {button("轉入磁片", [this] { openMedia(); }).writes().noTab(),
           button("產生固定匯款資料", [this] { generate(); }).writes().noTab()},
      });
  browsePage("瀏覽", {"匯款編號", "匯款日期", masterdata::branchNameColumn(*this, "收款行庫", "付款行庫"),
                      "匯款金額", "手續費", "郵電費", "收款人帳號", whole("rmts", "收款人戶名"),
                      whole("rmts", "申請人"), whole("rmts", "備註"), "已存入磁片"});
  onPrint([this] { g1匯款印表(this->context()).exec(); });
}

// The result of takePartner is passed over, so an unknown code is not refused here. The payee is
// no part of this table's key, and the same one may be paid many times.
bool g1匯款::partnerByCode() {
  takePartner();
  return true;
}

bool g1匯款::checkBranch() {
  // Copied before the box is cleared, because the message still has to name the code. An empty
  // code passes.
  const QString code = row().text("付款行庫");
  if (code.isEmpty() || masterdata::findBranch(database(), code)) return true;
  row().clear("付款行庫");
  return refuse("查無此收款行庫" + code);
}

bool g1匯款::beforesave() { return maySave(remittanceFault(row())); }

void g1匯款::generate() {
  const auto kind = g1固定匯款資料轉入(context()).choose();
  // This tests whether there is an answer, not whether it is empty: an empty kind means all kinds
  // and goes on.
  if (!kind) return;
  const auto last = generateRemittances(database(), *kind);
  // Without a last remittance there is no number to seek, so the form only goes back to its row.
  if (!last) return revert();
  seek({(*last)["匯款編號"]});
  refresh();
  beforesave();  // It is stored already; the checks only point out what it lacks.
}

void g1匯款::openMedia() {
  if (!unsentRemittances(database()).exists()) return boxwow("已無任何匯款資料可轉入磁片");
  if (row().number("匯款金額") < 1) return boxwow("匯款金額不得小於1");
  // The dialog reads the stored remittances, so the row being edited has to be settled before it
  // opens.
  if (!mayLeaveRow()) return;
  g1媒體匯款作業(context()).exec();
  revert();
}

}  // namespace qorin::bankops
