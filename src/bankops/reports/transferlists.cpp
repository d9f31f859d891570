/*
 * Describes the transfer reports and gathers the rows that each is printed over. The daily list
 * and the summary go through one selection by period, memo and payroll filter, and the summary
 * then folds the transfers into one line per group. Both of them and the list of standing
 * transfers end with separate totals for credits and debits. The two submission lists share one
 * builder, differ only in the agreed date, and take their rows from a media batch that has already
 * been written.
 */
#include "bankops/reports/transferlists.h"

#include "bankops/rules/transfers.h"
#include "masterdata/rules/directory.h"
#include "shell/rules/routines.h"

namespace qorin::bankops {
namespace {

using namespace report;

QStringList described(const TransferSelection& selection) {
  return {
      "轉帳日期: " + range(selection.period.start, selection.period.end), "摘要: " + orAll(selection.memo)};
}

RowSet selected(Database& database, const System& osystem, const TransferSelection& selection, Names order) {
  // The payroll filter is joined to what the user chose, and medsetpRows applies it to the
  // standing transfers as well. A new query over either table needs it too.
  const Condition chosen = within("轉帳日期", selection.period) && field("摘要").isOrAll(selection.memo);
  const Query transfers = database.from("medias").where(chosen && payrollFilter(osystem));
  return masterdata::withBranchNames(database, transfers.orderBy(std::move(order)).all(), "行庫代號");
}

/// The total of a list mixes credits and debits; this tells them apart.
Lines totalsByKind(const Scope& scope, const Name& amountField = "交易金額") {
  // Credits of 100 and 50 and a debit of 30 appear as 180 in the column total, and here as 150 in
  // 2 rows and 30 in 1 row. The count is of report rows, so under the summary it counts lines and
  // not single transfers.
  const auto line = [&](const QString& kind) {
    int count = 0;
    Decimal sum;
    for (const Row& row : scope.rows) {
      if (row.text("交易別") != kind) continue;
      ++count;
      sum += row.number(amountField);
    }
    return plain({text(QString("其中%1 (共 %2 筆)").arg(kind).arg(count), 5).right(), amount(sum, 2, 2)});
  };
  return {line(kCredit), line(kDebit)};
}

// Names each memo once, in the order in which it first appears. The joined text is cut to a Big5
// width of 40, so a long list can lose its last memos.
QString memosOf(const RowSet& transfers) {
  QStringList memos;
  for (const Row& transfer : transfers) {
    const QString memo = cfix(transfer.text("摘要"), transfers.table().field("摘要").width);
    if (!memos.contains(memo)) memos << memo;
  }
  return big5::left(memos.join(u','), 40);
}

Lines submissionHead(Database& database, const RowSet& transfers, const TransferTerms& terms,
                     bool withAgreedDate) {
  // Credits and debits have a line each, while the amount in words is their sum and not their
  // difference: 150 and 30 are written out as 180.
  const TransferTotals totals = totalsOf(transfers);
  const auto totalLine = [](const QString& kind, int count, Decimal sum) {
    return boxes({label(kind + "筆數"), amount(count, 0, 2), label(kind + "總金額"), amount(sum, 2, 2)});
  };
  // Without the agreed date, one cell of 5 takes the place of a value of 2, a label and another
  // value of 2, so that the row fills the same width as the others.
  std::vector<Cell> dates = {label("轉帳日期"), text(terms.轉帳日期.printed(), withAgreedDate ? 2 : 5)};
  if (withAgreedDate) dates.insert(dates.end(), {label("約定轉帳日"), text(terms.預定扣帳日.printed(), 2)});
  return {
      boxes({label("主辦分行"), text(masterdata::branchName(database, terms.account.text("行庫代號")), 2),
             label("公司帳號"), value(terms.account, "存款帳號", 2)}),
      boxes(dates),
      boxes({label("存摺摘要"), text(memosOf(transfers), 5)}),
      totalLine(kCredit, totals.入帳筆數, totals.入帳總金額),
      totalLine(kDebit, totals.扣款筆數, totals.扣款總金額),
      boxes({label("金額大寫"), text("新臺幣 " + ntdollar(totals.入帳總金額 + totals.扣款總金額), 5)}),
      gap(3)};
}

Report submissionList(Database& database, const MediaBatch& written, const TransferTerms& terms,
                      bool withAgreedDate) {
  // Built before the report and copied into it, so the branch name is looked up now and printing
  // does not touch the database. The batch must have at least one row, because the selection line
  // takes its 交易別 from the first.
  const Lines head = submissionHead(database, written.rows, terms, withAgreedDate);
  return {
      .name = withAgreedDate ? "media" : "mediaNoDate",
      .title = "媒體轉帳遞送單",
      .company = terms.account.text("戶名"),
      .selection = {"交易別: " + written.rows.front().text("交易別")},
      .head = [head](const Scope&) { return head; },
      .columns = {"序", "交易代號", "帳號", stripped("戶名", "轉帳戶名"), "統一編號",
                  stripped("存摺摘要", "存摺摘要"), Column("交易金額").total()},
      .ruling = Ruling::Boxes,
      .foot = [](const Scope&) { return submissionFoot("上列轉帳與所附磁片內容相符, 請惠予辦理."); }};
}

}  // namespace

Report medias(const TransferSelection& selection) {
  return {
      .name = "medias",
      .title = "轉帳日報表",
      .selection = described(selection),
      .orientation = QPageLayout::Landscape,
      .groups = {{.by = {"轉帳日期", "摘要"}}},
      .columns =
          {"轉帳日期",
           "摘要",
           "轉帳編號",
           {"代號", "轉帳人代號"},
           stripped("轉帳戶名", "轉帳戶名"),
           "轉帳帳號",
           "統一編號",
           {"主辦行庫", "分行名稱"},
           {"公司帳號", "扣款帳號"},
           "交易別",
           Column("交易金額").total()},
      .foot = [](const Scope& all) { return totalsByKind(all); }};
}

// The order begins with the two fields that the report groups by, so a group's rows stand
// together.
RowSet mediasRows(Database& database, const System& osystem, const TransferSelection& selection) {
  return selected(database, osystem, selection, {"轉帳日期", "摘要", "轉帳編號"});
}

// The foot is told to add up sumAmt, because a summary row still carries 交易金額, and that is the
// amount of the first transfer in its group only.
Report mediasum(const TransferSelection& selection) {
  return {
      .name = "mediasum",
      .title = "轉帳彙總表",
      .selection = described(selection),
      .groups = {{.by = {"摘要"}, .heading = [](const Row& row) { return "摘要: " + row.text("摘要"); }}},
      .columns = {"轉帳帳號",
                  {"代號", "轉帳人代號"},
                  stripped("轉帳戶名", "轉帳戶名"),
                  {"主辦行庫", "分行名稱"},
                  {"公司帳號", "扣款帳號"},
                  "交易別",
                  Column("交易金額", "sumAmt").total()},
      .foot = [](const Scope& all) { return totalsByKind(all, "sumAmt"); }};
}

RowSet mediasumRows(Database& database, const System& osystem, const TransferSelection& selection) {
  // These fields serve both as the sort order and as the test for a new line. They must stay the
  // same list, or transfers of one group would no longer be adjacent and would be split over
  // several lines.
  const Names group = {"摘要", "轉帳帳號", "扣款帳號"};
  const RowSet transfers = selected(database, osystem, selection, group);
  RowSet rows(transfers.table().fields() + Fields{N("sumAmt", 19, 2)});
  for (const Row& transfer : transfers) {
    // A new line starts as a copy of the group's first transfer, which supplies the names and the
    // kind that are printed. Transfers of 100 and 250 in one group make one line with a sumAmt of
    // 350.
    if (rows.isEmpty() || compare(rows.back(), transfer, group) != 0) rows.append(transfer);
    Row& line = rows[rows.size() - 1];
    line.set("sumAmt", line.number("sumAmt") + transfer.number("交易金額"));
  }
  return rows;
}

Report medsetp() {
  return {
      .name = "medsetp",
      .title = "每期固定轉帳資料一覽表",
      .groups = {{.by = {"轉帳人類別"},
                  .heading = [](const Row& row) { return "轉帳人類別: " + row.text("轉帳人類別"); }}},
      .columns = {{"代號", "轉帳人代號"},
                  stripped("轉帳戶名", "轉帳戶名"),
                  "轉帳帳號",
                  "統一編號",
                  "摘要",
                  "交易別",
                  Column("交易金額").total()},
      .foot = [](const Scope& all) { return totalsByKind(all); }};
}

RowSet medsetpRows(Database& database, const System& osystem) {
  return database.from("mediaset").where(payrollFilter(osystem)).all();
}

Report media(Database& database, const MediaBatch& written, const TransferTerms& terms) {
  return submissionList(database, written, terms, true);
}

// Has the same rows as media(), but prints under its own report name and without 約定轉帳日.
Report mediaNoDate(Database& database, const MediaBatch& written, const TransferTerms& terms) {
  return submissionList(database, written, terms, false);
}

// Numbers the records of the first file and turns their digits into amounts, as the columns 序 and
// 交易金額 require.
RowSet mediaRows(const MediaBatch& written) {
  return withAmounts(written.files.front().records, {"交易金額"});
}

}  // namespace qorin::bankops
