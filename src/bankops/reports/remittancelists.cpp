/*
 * Describes the remittance reports and gathers the rows that each is printed over. A report only
 * names fields, so its row function must deliver fields of those names. The daily list and the
 * summary read the remittances of a period, and the template list reads the standing ones; all
 * three look up branch names by 付款行庫. The submission list does not query the database: its head
 * and rows come from a media batch that has already been written.
 */
#include "bankops/reports/remittancelists.h"

#include "masterdata/rules/directory.h"
#include "shell/rules/routines.h"

namespace qorin::bankops {
namespace {

using namespace report;

QStringList selection(const Period& period) { return {"匯款日期: " + range(period.start, period.end)}; }

// Both period reports start from this query, so they cover the same remittances.
Query remitted(Database& database, const Period& period) {
  return database.from("rmts").where(within("匯款日期", period));
}

Lines submissionHead(const MediaBatch& written, Date 匯款日期, const Row& company) {
  // Rounded once, so that the amount in words and the figure beside it agree: 1234.50 is printed
  // as 1235 in both.
  const Decimal total = written.rows.sum("匯款金額").rounded(0, Rounding::HalfAwayFromZero);
  // One applicant stands for the whole batch, taken from the first record of the first file. The
  // batch must therefore have a file with at least one record. The text is cut to a Big5 width of
  // 40 before the blanks are trimmed.
  const QString applicant = big5::left(written.files.front().records.front().text("申請人"), 40).trimmed();
  return {
      boxes({label("公司名稱"), value(company, "公司名稱", 4), label("統一編號"),
             value(company, "統一編號", 1.5), label("電話"), value(company, "電話一", 1.5)}),
      boxes({label("申請人"), text(applicant, 4), label("匯款日期"), text(匯款日期.printed(), 1.5),
             label("筆數"), amount(written.rows.size(), 0, 1.5)}),
      boxes({label("總金額"), text("新臺幣 " + ntdollar(total), 6.5), label("NT$"),
             amount(total, 0, 1.5).bold()}),
      gap(3)};
}

}  // namespace

// rmtsRows sorts by 匯款日期 first, which keeps the rows of a day together for its 日計.
Report rmts(const Period& period) {
  return {
      .name = "rmts",
      .title = "匯款日報表",
      .selection = selection(period),
      .orientation = QPageLayout::Landscape,
      .groups = {{.by = {"匯款日期"}, .total = "日計"}},
      .columns = {
          "匯款日期",
          "匯款編號",
          "收款人代號",
          stripped("收款人戶名", "收款人戶名"),
          {"收款行庫", "分行名稱"},
          "收款人帳號",
          stripped("申請人", "申請人"),
          Column("匯款金額").total(),
          Column("手續費").total(),
          Column("郵電費").total()}};
}

RowSet rmtsRows(Database& database, const Period& period) {
  const RowSet named = masterdata::withBranchNames(
      database, remitted(database, period).orderBy({"匯款日期", "匯款編號"}).all(), "付款行庫");
  // Narrows the rows to what the report prints. 分行名稱 is not a field of the query but comes from
  // withBranchNames, so a column added to the report has to be added here too.
  RowSet rows(named.table().only({"匯款編號", "匯款日期", "分行名稱", "匯款金額", "手續費", "郵電費",
                                  "收款人代號", "收款人戶名", "申請人", "收款人帳號"}));
  rows.appendAll(named);
  return rows;
}

Report rmtsum(const Period& period) {
  return {
      .name = "rmtsum",
      .title = "匯款彙總表",
      .selection = selection(period),
      .columns = {
          "收款人帳號",
          "收款人代號",
          stripped("收款人戶名", "收款人戶名"),
          {"收款行庫", "分行名稱"},
          Column("匯款金額", "sumamt").total()}};
}

// Sorting by account puts the remittances of one payee account next to each other, and the loop
// relies on that: it compares only with the last line made. Amounts of 100 and 250 to one account,
// then 40 to another, give two lines, 350 and 40.
RowSet rmtsumRows(Database& database, const Period& period) {
  const RowSet named = masterdata::withBranchNames(
      database, remitted(database, period).orderBy({"收款人帳號", "匯款編號"}).all(), "付款行庫");
  RowSet rows(named.table().only({"收款人帳號", "收款人代號", "收款人戶名", "分行名稱"}) +
              Fields{N("sumamt", 19, 2)});
  for (const Row& remittance : named) {
    // isEmpty() is tested first because back() needs a row.
    if (rows.isEmpty() || rows.back()["收款人帳號"] != remittance["收款人帳號"]) rows.append();
    Row& account = rows[rows.size() - 1];
    account.take(remittance);
    account.set("sumamt", account.number("sumamt") + remittance.number("匯款金額"));
  }
  return rows;
}

Report rmtrpt() {
  return {
      .name = "rmtrpt",
      .title = "每期固定匯款資料一覽表",
      .orientation = QPageLayout::Landscape,
      .groups = {{.by = {"交易類別"},
                  .heading = [](const Row& row) { return "收款人類別: " + row.text("交易類別"); }}},
      .columns = {
          "付款行號",
          {"行庫名稱", "名稱"},
          "收款人",
          "帳號",
          "申請人",
          Column("金額").total(),
          Column("手續費").total(),
          Column("郵電費").total()}};
}

RowSet rmtrptRows(Database& database) {
  const RowSet templates = masterdata::withBranchNames(
      database, database.from("rmtset").orderBy({"收款人類別", "付款行庫"}).all(), "付款行庫");
  // Pairs of the name in the report and the field in the template. The rows are sorted by 收款人類別
  // because the report groups by it, under the name 交易類別.
  const std::pair<Name, Name> columns[] = {
      {"交易類別", "收款人類別"}, {"付款行號", "付款行庫"}, {"名稱", "分行名稱"},
      {"收款人", "收款人戶名"},   {"帳號", "收款人帳號"},   {"金額", "匯款金額"},
      {"手續費", "手續費"},       {"郵電費", "郵電費"},     {"申請人", "申請人"}};
  Fields fields;
  // The new field keeps the type and width of its source and changes only its name.
  for (const auto& [name, source] : columns) fields.push_back(templates.table().field(source).named(name));
  RowSet rows(fields);
  for (const Row& each : templates) {
    Row& row = rows.append();
    // Texts lose the blanks around them here, so the report needs no stripped() columns; other
    // values pass unchanged.
    for (const auto& [name, source] : columns)
      row.set(name, each[source].is<QString>() ? each.text(source).trimmed() : each[source]);
  }
  return rows;
}

// The head is worked out while the report is built and kept by copy, so printing does not need
// `written` or `company` any more.
Report rmt0(const MediaBatch& written, Date 匯款日期, const Row& company) {
  return {
      .name = "rmt0",
      .title = "媒體匯款遞送單",
      .company = company.text("公司名稱"),
      .selection = {"匯款日期: " + 匯款日期.printed()},
      .orientation = QPageLayout::Landscape,
      .head = [head = submissionHead(written, 匯款日期, company)](const Scope&) { return head; },
      .columns =
          {"序",
           {"類別", "匯款類別"},
           {"行庫代號", "付款單位代號"},
           stripped("收款行庫", "付款單位名稱"),
           "收款人帳號",
           stripped("收款人戶名", "收款人戶名"),
           stripped("申請人", "申請人"),
           stripped("備註", "備註"),
           Column("匯款金額").total(),
           Column("手續費").total(),
           Column("郵電費").total()},
      .ruling = Ruling::Boxes,
      .foot = [](const Scope&) { return submissionFoot("上列匯款與所附磁片內容相符, 請惠予辦理."); }};
}

// The records of the file hold their amounts as digits, which have to be converted before the
// columns can be totalled.
RowSet rmt0Rows(const MediaBatch& written) {
  return withAmounts(written.files.front().records, {"匯款金額", "手續費", "郵電費"});
}

}  // namespace qorin::bankops
