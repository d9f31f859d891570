/*
 * Builds the customer screen over `cus`, with the customer's branches as lines, and fills in
 * fields as the user leaves certain boxes. The key box leads to proposed terms, the number box to
 * the invoice form, and the address box to a first branch. Printing opens the form with the
 * customer reports.
 */
#include "masterdata/screens/a2客戶資料.h"

#include "masterdata/screens/a2客戶印表.h"
#include "masterdata/screens/boxrules.h"

namespace qorin::masterdata {
namespace {

constexpr int kBusinessNumberLength = 8;

}  // namespace

a2客戶資料::a2客戶資料(Context& context)
    : TraderForm(
          context,
          {.caption = "客戶資料",
           .dbf = "cus",
           .key = {"客戶編號"},
           .使用權限系統編碼 = 2,
           .cviews = "客戶分部view"},
          PartnerIndex::Customers) {
  editPage("資料維護", customerPage());
  editPage("分支機構(送貨地址)", branchesPage());
  browsePage(
      "瀏覽", {"客戶編號", "簡稱", "統一編號", "公司全銜", "公司地址", "電話1", "電話2", "電話3", "傳真",
               "連絡人", "負責人", "結帳日期", "發票聯式", "付款方式", "付款行庫", "付款帳號"});
  onPrint([this] { a2客戶印表(this->context()).exec(); });
}

Rows a2客戶資料::customerPage() {
  Rows rows =
      Rows{
          {keyBox("客戶編號:", "客戶編號").onLeave([this] { proposeTerms(); }), shortNameBox("客戶簡稱:"),
           box("統一編號:", "統一編號").onLeave([this] { return checkNumber(); })},
          {phoneBox("電話一:", "電話1"), phoneBox("電話二:", "電話2"), phoneBox("電話三:", "電話3")},
          {phoneBox("傳真機:", "傳真"), box("聯絡人:", "連絡人"), box("負責人:", "負責人")},
          {closingDayBox()},
          {box("公司全銜:", "公司全銜")},
          {addressBox("公司地址:", "公司地址").onLeave([this] { addHeadOffice(); })},
          {combo("付款方式:", "付款方式").offering(QStringList{"付票", "匯款", "現金"}),
           combo("發票聯式:", "發票聯式").offering(QStringList{"二聯", "三聯"})},
      } +
      paymentAccount();
  // Joins the last row that paymentAccount() supplies, so this must stay after the two parts are
  // put together.
  rows.back().push_back(box("郵遞區號:", "郵遞區號").inputMethod(false));
  return rows;
}

Rows a2客戶資料::branchesPage() {
  return {
      {keyBox("客戶編號:", "客戶編號"), shown("客戶簡稱:", "簡稱")},
      {linesGrid({}, {{"NO", "項次"}, box("分支機構", "分支機構"), box("送貨地址", "送貨地址")})},
      {caption("F4.項次刪除")},
  };
}

void a2客戶資料::proposeTerms() {
  proposeClosingDay();
  propose("付款方式", "付票");
}

bool a2客戶資料::checkNumber() {
  // idNumberRule() returns a rule that is run at once; if it fails, the invoice form stays as it
  // was.
  if (!idNumberRule(row(), "統一編號")()) return false;
  // Replaces whatever form was chosen before. Eight characters after trimming give 三聯, so 12345678
  // does; any other length, a blank included, gives 二聯.
  row().set("發票聯式", row().text("統一編號").trimmed().size() == kBusinessNumberLength ? "三聯" : "二聯");
  return true;
}

void a2客戶資料::addHeadOffice() {
  // Only a customer without lines gets this first branch, so leaving the address box again neither
  // adds a second one nor alters the delivery address.
  if (!lines().isEmpty()) return;
  lines().append(
      {{"客戶編號", row()["客戶編號"]},
       {"項次", 1},
       {"分支機構", "總公司"},
       {"送貨地址", row()["公司地址"]}});
}

}  // namespace qorin::masterdata
