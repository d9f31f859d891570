/*
 * Describes the printed papers of sales and purchases as Report values: titles, groups, columns,
 * and functions that lay out heads and feet from a row. A Side supplies the field names and words
 * in which sales and purchases differ, so that one function serves both. The helpers build single
 * cells and lines, and the feet of voucher and statement share figures() and issuerLine(). Nothing
 * is queried here; the rows come from elsewhere and must carry the fields named.
 */
#include "billing/reports/papers.h"

#include "billing/rules/vouchers.h"

namespace qorin::billing {
namespace {

using namespace report;

Column summed(const Name& field) { return Column(field).total(); }

/// Whole quantities without their two zeros.
Column quantity() {
  return Column("數量", [](const Row& line) { return line.number("數量").grouped(); })
      .aligned(Qt::AlignRight);
}

QString issuer(const Row& row) { return row.text("公司名稱"); }

QString monthText(const BillMonth& month) {
  return QString("帳單年月: %1 年 %2 月").arg(month.year).arg(month.month);
}

Group byCompany() {
  return {.by = {"承辦公司"}, .heading = [](const Row& row) {
            return "承辦公司: " + row.text("承辦公司") + " " + row.text("公司簡稱");
          }};
}

// The widths are fixed at 2, 9, 2 and 4, 17 in all, so that the labels of stacked rows line up.
Line formRow(const QString& leftLabel, const QString& left, const QString& rightLabel, const QString& right) {
  return boxes({label(leftLabel, 2), text(left, 9), label(rightLabel, 2), text(right, 4)});
}

/// Captions over their amounts.
Lines figures(const Row& row, const Names& fields) {
  // Both vectors are filled in the same order, which puts each amount under its own caption.
  std::vector<Cell> captions;
  std::vector<Cell> amounts;
  for (const Name& name : fields) {
    captions.push_back(label(name.text()));
    amounts.push_back(value(row, name));
  }
  // The last field is the one set in bold, so the order of `fields` matters, and the list must not
  // be empty.
  amounts.back() = amounts.back().bold();
  return {gap(2), boxes(captions), boxes(amounts)};
}

/// The address on a line of its own, so that a long one never breaks the telephone or the tax number.
Lines issuerLine(const Row& row) {
  // A blank telephone or tax number is left out together with its caption; if both are blank,
  // their line is not printed at all.
  QStringList contacts;
  for (const auto& [caption, name] : {std::pair{"電話: ", "電話一"}, {"統一編號: ", "統一編號"}}) {
    if (!row.isBlank(name)) contacts << caption + row.text(name);
  }
  Lines lines = {gap(2)};
  if (!row.isBlank("公司地址"))
    lines.push_back(plain({text("地址: " + row.text("公司地址")).centred().size(9)}));
  if (!contacts.isEmpty()) lines.push_back(plain({text(contacts.join("　　")).centred().size(9)}));
  return lines;
}

Lines voucherHead(const Scope& voucher) {
  const Row& row = voucher.row();
  // trimmed() removes the two separating spaces when the branch or the address is blank. 稅額型態
  // counts from 1 and kTaxKinds from 0, so type 1 takes the first entry.
  return {
      formRow(
          "客戶名稱", row.text("客戶編號") + "  " + row.text("客戶全銜"), "出貨單號", row.text("出貨單號")),
      formRow("送貨地址", (row.text("分支機構") + "  " + row.text("送貨地址")).trimmed(), "出貨日期",
              row.printed("出貨日期")),
      formRow("電話", row.text("客戶電話"), "發票號碼", row.text("發票號碼")),
      formRow("統一編號", row.text("客戶統編"), "稅別", kTaxKinds.value(row.integer("稅額型態") - 1)),
      gap(2)};
}

Lines voucherFoot(const Scope& voucher) {
  // 未收金額 stands last because figures() prints the last amount in bold.
  return figures(voucher.row(), {"合計金額", "折讓金額", "營業稅", "應收金額", "預收金額", "未收金額"}) +
         signatures({"主管", "會計", "倉管", "送貨人", "客戶簽收"}) + issuerLine(voucher.row());
}

Lines statementHead(const Side& side, const Row& row) {
  // The partner kind is both a caption and the start of field names: a kind of 客戶 reads 客戶全銜 and
  // 客戶地址, so the rows must have fields with that prefix.
  const QString& kind = side.partnerKind;
  return {
      formRow(kind + "名稱", row.text(side.partnerCode) + "  " + row.text(kind + "全銜"), "帳單編號",
              row.text("帳單編號")),
      formRow("地址", row.text(kind + "地址"), "帳單期間", range(row["帳單起日"], row["帳單迄日"])), gap(2)};
}

Lines voucherSums(const Side& side, const Row& row) {
  QStringList parts;
  for (const Name& name : Names{"合計金額", "折讓金額", "營業稅", side.advance}) {
    // The total is printed even when blank, the other amounts only when they are filled. A voucher
    // without discount and advance shows just 合計金額 and 營業稅 before its open amount.
    if (name == "合計金額" || !row.isBlank(name)) parts << name.text() + " " + row.printed(name);
  }
  return {plain({text(parts.join("　"), 7).right().size(9),
                 text(side.open.text() + " " + row.printed(side.open), 2.4).right().bold()})};
}

Lines statementFoot(const Side& side, const Row& row) {
  Lines lines = figures(row, {"上期結欠", "本期金額", "本期合計", "本期折讓", side.settledSum, "本期結欠"});
  // The account to pay into is printed only on sales bills, and only if one is on file.
  if (side.isSales && !row.isBlank("存款帳號")) {
    const QString branch = row.isBlank("分行") ? row.text("銀行名稱") : row.text("分行");
    // All four texts go into one arg() call, which replaces them in a single pass; chained calls
    // would also expand a "%2" that happened to stand in a bank's name.
    const QString account =
        QString("%1 (%2)　帳號: %3\n戶名: %4")
            .arg(branch, row.text("行庫代號"), row.text("存款帳號"), row.text("戶名"));
    lines = lines + Lines{gap(2), boxes({label("匯款帳戶"), text(account, 5)})};
  }
  return lines + signatures({"主管", "會計", side.partnerKind + "確認"}) + issuerLine(row);
}

}  // namespace

// Each sheetno starts a new page. The sums in the foot are read from the voucher's own row, not
// added up from the lines.
Report 出貨單() {
  return {
      .name = "出貨單",
      .title = "出貨單",
      .companyOf = issuer,
      .groups = {{.by = {"sheetno"}, .head = voucherHead, .total = {}, .foot = voucherFoot, .newPage = true}},
      .columns = {"項次", "貨品編號", "品名規格", quantity(), "單位", "單價", "小計"},
      .ruling = Ruling::Boxes,
      .total = {}};
}

// The dates and the company only go into the printed selection and filter nothing, so the rows
// must be queried with the same values. Sales are grouped by company and show the invoice number;
// purchases stay ungrouped and name the company in that column instead.
Report voucherListReport(const Side& side, const Period& dates, const QString& company) {
  Report list = {
      .name = side.isSales ? "outrpt" : "txirpt",
      .title = side.isSales ? "銷貨一覽表" : "進貨一覽表",
      .selection = {side.voucherDate.text() + ": " + range(dates.first, dates.last),
                    "承辦公司: " + orAll(company)},
      .orientation = QPageLayout::Landscape,
      .columns = {
          {side.voucherNumber.text(), "sheetno"},
          side.voucherDate,
          side.partnerCode,
          {side.partnerKind, side.partnerKind},
          side.isSales ? Column("發票號碼") : Column("承辦公司", "公司簡稱"),
          summed("合計金額"),
          summed("折讓金額"),
          summed("營業稅"),
          summed(side.due),
          summed(side.advance),
          summed(side.open)}};
  if (side.isSales) list.groups = {byCompany()};
  return list;
}

// Unlike the voucher list, this one is grouped by company for purchases as well. As there, the
// month and company given are only printed.
Report billSummaryReport(const Side& side, const BillMonth& month) {
  return {
      .name = side.bills.text(),
      .title = side.billName + "彙總表",
      .selection = {monthText(month), "承辦公司: " + orAll(month.company)},
      .orientation = QPageLayout::Landscape,
      .groups = {byCompany()},
      .columns = {
          "帳單編號",
          side.partnerCode,
          {side.partnerKind, side.partnerKind},
          summed("上期結欠"),
          summed("本期金額"),
          summed("本期合計"),
          summed("本期折讓"),
          summed(side.cashSum),
          summed(side.noteSum),
          summed(side.bankSum),
          summed("本期結欠")}};
}

// The group functions keep a reference to `side`, so it must outlive the returned report; a
// temporary would be gone by the time the report is printed.
Report statementReport(const Side& side, const BillMonth& month) {
  const Group bill = {
      .by = {"帳單編號"},
      .head = [&side](const Scope& scope) { return statementHead(side, scope.row()); },
      .total = {},
      .foot = [&side](const Scope& scope) { return statementFoot(side, scope.row()); },
      .newPage = true};
  const Group voucher = {
      .by = {"sheetno"}, .total = {}, .foot = [&side](const Scope& scope) {
        return voucherSums(side, scope.row());
      }};
  // The voucher group lies inside the bill group: the sums of a voucher follow its lines, and the
  // statement foot closes the whole bill.
  return {
      .name = side.isSales ? "salout" : "saltxi",
      .title = side.partnerKind + "對帳單",
      .companyOf = issuer,
      .selection = {monthText(month)},
      .groups = {bill, voucher},
      .columns = {{"日期", side.voucherDate},
                  {side.voucherNumber.text(), "sheetno"},
                  "品名規格",
                  quantity(),
                  "單位",
                  "單價",
                  "小計"},
      .total = {}};
}

Report settlementsReport(const Side& side, const Period& dates) {
  // A copy, which the heading function captures by value; unlike statementReport(), this report
  // does not depend on `side` once it is built.
  const Name date = side.lineDate;
  return {
      .name = side.isSales ? "d4收款明細表" : "f4付款明細表",
      .title = side.settling + "明細表",
      .selection = {date.text() + ": " + range(dates.first, dates.last)},
      .orientation = QPageLayout::Landscape,
      .groups = {{.by = {date},
                  .heading = [date](const Row& row) { return date.text() + ": " + row.printed(date); }}},
      .columns = {
          "帳單編號",
          "項次",
          {side.partnerKind, side.partnerKind},
          summed("現金"),
          summed(side.lineBankAmount),
          // Cash and bank amounts are kept in whole dollars.
          summed("票面金額").inDollars(),
          "票號",
          "票到期日",
          "備註"}};
}

}  // namespace qorin::billing
