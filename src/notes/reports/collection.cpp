/*
 * Lays out two papers for the bank: a landscape list of notes handed in for collection, and a
 * discount application. Each function returns a Report description whose lambdas run later, when
 * the rows are known. Both close with the sum in capitals and a line of signatures.
 */
#include "notes/reports/collection.h"

#include "shell/rules/routines.h"

namespace qorin::notes {
namespace {

using namespace report;

// Sums over the scope it is given: the whole list in trf8, a single application in the other
// paper.
Line inCapitals(const Scope& scope, const Name& amountField) {
  return boxes({label("合計新臺幣"), text(ntdollar(scope.sum(amountField)), 5)});
}

}  // namespace

Report trf8(const QString& bankName) {
  const auto foot = [](const Scope& all) {
    return Lines{inCapitals(all, "金額"), gap(2),
                 plain({text("上列票據連同媒體檔 trf8.dat 送請 貴行代收, 收妥後請存入所列帳戶.")}), gap(2)} +
           signatures({"委託人簽章", "銀行經辦", "銀行覆核", "銀行收件章"});
  };
  return {
      .name = "trf8",
      .title = "代收票據明細表",
      .company = bankName,
      .orientation = QPageLayout::Landscape,
      .points = 9,
      .columns = {{"序號", "備註"},
                  {"存入帳號", "帳號"},
                  "戶名",
                  "票據號碼",
                  {"票據到期日", "到期日"},
                  {"付款行代號", "票據付款行代號"},
                  "發票人帳號",
                  {"發票人", "付款人"},
                  Column("票據金額", "金額").total()},
      .ruling = Ruling::Boxes,
      .foot = foot};
}

Report 票貼申請書沐銀(const QString& bankName) {
  const auto head = [](const Scope& scope) {
    // One row can speak for the whole head, because the group shares its date and deposit account.
    const Row& row = scope.row();
    return Lines{
        boxes({label("申請人"), value(row, "戶名", 3), label("申請日期"), value(row, "託收日期", 1.5)}),
        boxes({label("往來分行"), text(row.text("行庫代號") + u' ' + row.text("行庫名稱"), 3),
               label("撥入帳號"), value(row, "存款帳號", 1.5)}),
        gap(2), plain({text("茲檢附下列票據, 向 貴行申請貼現, 貼現款項請撥入上列帳戶.")}), gap(1)};
  };
  // bankName is captured by value, since the lambda lives on in the returned Report after this
  // function has ended.
  const auto foot = [bankName](const Scope& scope) {
    return Lines{inCapitals(scope, "票據金額"), gap(3), plain({text("此　致")}),
                 plain({text("　　" + bankName).bold().size(12)}), gap(3)} +
           signatures({"申請人簽章 (原留印鑑)", "銀行經辦", "驗印", "主管"});
  };
  const auto drawnOn = [](const Row& note) {
    return note.text("付款行庫") + u' ' + note.text("付款行庫名稱");
  };
  // Each group of date and account starts a new page with its own total and foot; the report's
  // total is left empty, as a sum across separate applications would belong to none of them.
  return {
      .name = "票貼申請書沐銀",
      .title = "票據貼現申請書",
      .company = bankName,
      .points = 9,
      .groups =
          {{.by = {"託收日期", "存款銀行"}, .head = head, .total = "合計", .foot = foot, .newPage = true}},
      .columns = {"票據號碼",
                  {"發票人", "付款人"},
                  {"付款行庫", drawnOn},
                  "發票人帳號",
                  {"到期日", "票到期日"},
                  Column("票據金額").total()},
      .ruling = Ruling::Boxes,
      .total = {}};
}

}  // namespace qorin::notes
