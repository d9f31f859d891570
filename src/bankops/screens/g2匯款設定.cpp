/*
 * Builds the screen for the remittances that recur each period, stored in `rmtset` as one template
 * for each kind and code of payee. It shares its boxes and fee handling with the entry screen
 * through RemittanceForm, but its tick for no fees is a variable of the form and not a stored
 * setting.
 */
#include "bankops/screens/g2匯款設定.h"

#include "bankops/reports/remittancelists.h"
#include "bankops/rules/remittances.h"
#include "masterdata/screens/lookups.h"

namespace qorin::bankops {

g2匯款設定::g2匯款設定(Context& context)
    : RemittanceForm(
          context,
          {.caption = "每期固定匯款資料設定",
           .dbf = "rmtset",
           .key = {"收款人類別", "收款人代號"},
           .variables = {L("不計手續費郵電費")}}) {
  // A typed total is divided using the fees that the row already has (feesOf), whereas the entry
  // screen looks them up anew for the total.
  editPage(
      "資料維護",
      {
          {kindBox(), codeBox()},
          {branchBox(), masterdata::branchNameBox(*this, "收款行名稱:", row(), "付款行庫")},
          {box("收款人帳號:", "收款人帳號").mask("999-99999999999"), idBox()},
          {nameBox()},
          {amountBox(),
           check("不計手續費郵電費", "不計手續費郵電費").writes().onChange([this] { calc(); }).noTab()},
          {feeBox("手續費"), feeBox("郵電費")},
          {box("總金額:", "總金額").onLeave([this] { chargeOutOfTotal(row(), feesOf(row())); })},
          {applicantBox()},
          {fullWidthBox("備註")},
      });
  browsePage(
      "瀏覽",
      {"收款人帳號",
       "收款人類別",
       whole("rmtset", "收款人戶名"),
       {"收款行庫", "付款行庫"},
       masterdata::branchNameColumn(*this, "分行名稱", "付款行庫"),
       "匯款金額",
       "手續費",
       "郵電費",
       "總金額",
       whole("rmtset", "申請人"),
       whole("rmtset", "備註")});
  onPrint([this] { fnprint(rmtrpt(), [&] { return rmtrptRows(database()); }); });
}

// Kind and code are the key here, so a payee that was taken must also pass the key check. When
// none was taken, there is nothing to check and the box may be left.
bool g2匯款設定::partnerByCode() { return !takePartner() || keyvalid({"收款人類別", "收款人代號"}); }

bool g2匯款設定::beforesave() { return maySave(remittanceTemplateFault(row())); }

}  // namespace qorin::bankops
