/*
 * Builds the supplier screen over table sup on top of TraderForm, which supplies the short name,
 * closing day and payment account boxes and rebuilds the supplier side of the partner index on
 * closing. The constructor does all the work: it lays out the edit page, the browse grid and the
 * print action, and the lambdas it stores run later.
 */
#include "masterdata/screens/a3廠商資料.h"

#include "masterdata/reports/lists.h"
#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"

namespace qorin::masterdata {

a3廠商資料::a3廠商資料(Context& context)
    : TraderForm(context, {.caption = "廠商資料", .dbf = "sup", .key = {"廠商編號"}, .使用權限系統編碼 = 3},
                 PartnerIndex::Suppliers) {
  const Rows supplier = {
      {keyBox("廠商代號:", "廠商編號").onLeave([this] { proposeClosingDay(); }), shortNameBox("廠商簡稱:")},
      {box("公司全銜:", "公司全銜")},
      {box("統一編號:", "統一編號").onLeave(idNumberRule(row(), "統一編號"))},
      {addressBox("公司地址:", "公司地址")},
      {addressBox("寄帳單地址:", "寄帳單地址")},
      {phoneBox("電話1:", "電話1"), phoneBox("電話2:", "電話2"), phoneBox("傳真:", "傳真")},
      {box("負責人:", "負責人"), box("聯絡人:", "聯絡人"), box("郵遞區號:", "郵遞區號").inputMethod(false)},
      {closingDayBox(), combo("付款方式:", "付款方式").offering(QStringList{"付票", "匯款", "轉帳", "付現"})},
  };
  editPage("資料維護", supplier + paymentAccount());
  // The branch name is not read from a field of its own: the column looks it up from the row's
  // 付款行庫.
  browsePage("瀏覽", {"廠商編號", "簡稱", "公司全銜", "統一編號", "公司地址", "寄帳單地址", "電話1", "電話2",
                      "傳真", "負責人", "聯絡人", "付款方式", "結帳日期", "付款行庫",
                      branchNameColumn(*this, "付款行庫名稱", "付款行庫"), "付款帳號"});
  onPrint([this] { fnprint(suprpt(), [&] { return supplierList(database()); }); });
}

}  // namespace qorin::masterdata
