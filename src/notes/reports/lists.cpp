/*
 * Describes the lists of notes and check books as Report values: title, selection line, grouping,
 * columns and foot. The four account lists differ only in their AccountList data, which
 * accountReport() turns into a report with the totals that the user asked for. The other functions
 * build one list each from the same column helpers. Rows are supplied from outside, so a column
 * name here has to match a field of the row set that the list is run over.
 */
#include "notes/reports/lists.h"

#include "platform/values/big5.h"

namespace qorin::notes {
namespace {

using namespace report;

QString selected(const QString& what, Period period) { return what + ": " + range(period.from, period.to); }

Column amountColumn() { return Column("票據金額").total(); }

QString accountName(const Row& row, const Name& account) {
  // Trimmed so that a missing account code or branch name leaves no stray blank at either end.
  return (row.text(account) + u' ' + row.text("行庫名稱")).trimmed();
}

Column accountColumn(const QString& heading, const Name& account) {
  // The field name is captured by value, because the column outlives this call.
  return {heading, [account](const Row& row) { return accountName(row, account); }};
}

/// Names the flags that are set.
Column stateColumn(const Names& flags) {
  // A note can have several flags set: with 已兌現 and 退票 both on it reads "已兌現、退票", in the order of
  // `flags`. With none set it reads 未兌現.
  return {"票據現況", [flags](const Row& note) {
            QStringList set;
            for (const Name& flag : flags) {
              if (note.flag(flag)) set << flag.text();
            }
            return set.isEmpty() ? "未兌現" : set.join("、");
          }};
}

Lines closingFigure(const QString& caption, Decimal figure) {
  return {plain({text(caption + ": " + figure.grouped(2)).right().bold()})};
}

// Gives each day a subtotal; rows of one day have to arrive together for it to be complete.
Group byDay(const Name& date) { return {.by = {date}, .total = "當日合計"}; }

/// A list runs by date, so its totals by account follow as a table of their own.
Lines accountTotals(const Scope& scope, const Name& account) {
  // `first` points into scope.rows, which stays in place while the table is built; it supplies the
  // account's name, number and holder.
  struct Total {
    const Row* first = nullptr;
    int count = 0;
    Decimal amount;
  };
  // Keyed by the Big5 bytes, so that the accounts come out in Big5 order and not in Unicode order.
  std::map<QByteArray, Total> totals;
  for (const Row& note : scope.rows) {
    // Only the first note of an account creates an entry; later ones get the existing one back.
    // Notes of 100 for A, 50 for B and 30 for A give A two notes and 130, B one note and 50.
    Total& total = totals.try_emplace(big5::encode(note.text(account)), Total{&note}).first->second;
    ++total.count;
    total.amount += note.number("票據金額");
  }
  Lines lines = {
      gap(4), plain({text("銀行別統計").bold()}),
      boxes({label("銀行", 3), label("存款帳號", 2), label("戶名", 4), label("張數"), label("金額", 2)})};
  for (const auto& [code, total] : totals) {
    const Row& row = *total.first;
    lines.push_back(boxes({text(accountName(row, account), 3), value(row, "存款帳號", 2),
                           value(row, "戶名", 4), amount(total.count), amount(total.amount, 2, 2)}));
  }
  return lines;
}

// The field with the drawer's branch name is a parameter, because the row sets of the callers name
// it differently.
std::vector<Column> receivedColumns(const Name& drawerBranch) {
  return {
      "票據號碼",
      {"票據到期日", "票到期日"},
      {"發票人", "付款人"},
      {"付款行庫", drawerBranch},
      "收款內容",
      accountColumn("存款銀行", "存款銀行"),
      "存款帳號"};
}

// The date that is not the list's leading one: the issue date in lists by due date, and the other
// way round in chkdayo().
std::vector<Column> issuedColumns(Column otherDate) {
  return {
      "票據號碼",
      "票別",
      std::move(otherDate),
      "收票人",
      "付款內容",
      accountColumn("付款行庫", "付款行庫"),
      {"銀行帳號", "存款帳號"}};
}

// `columns` is a copy of its own, so the caller's list stays as it was. The result runs: first,
// columns, last.
std::vector<Column> between(Column first, std::vector<Column> columns, const std::vector<Column>& last) {
  columns.insert(columns.begin(), std::move(first));
  columns.insert(columns.end(), last.begin(), last.end());
  return columns;
}

// The due date is headed 票據到期日 in print, unlike its field; other dates are headed by their field
// name.
QString headingOf(const Name& date) { return date == "票到期日" ? "票據到期日" : date.text(); }

}  // namespace

AccountList b2未兌現應收票() {
  return {
      "未兌現應收票據一覽表",
      "預定兌現日查詢區間:",
      "預定兌現日",
      "存款銀行",
      uncashedReceived,
      receivedColumns("付款行庫名稱"),
      {"chki2", "chki4", "chki1", "chki3"}};
}

AccountList b3已兌現應收票() {
  return {
      "已兌現應收票據一覽表",
      "票據兌現日區間:",
      "兌現日期",
      "存款銀行",
      cashedReceived,
      receivedColumns("銀行名稱"),
      {"chkrpti", "chkrpti1", "chkrpti2", "chkrpti3"}};
}

AccountList c3未兌現應付票() {
  return {
      "未兌現應付票據一覽表",
      "票據到期日查詢區間:",
      "票到期日",
      "付款行庫",
      uncashedIssued,
      issuedColumns("開票日期"),
      {"chkrpto2", "chkrpto4", "chkrpto", "chkrpto5"}};
}

AccountList c4已兌現應付票() {
  return {
      "已兌現應付票據一覽表",
      "票據到期日區間:",
      "票到期日",
      "付款行庫",
      cashedIssued,
      issuedColumns("開票日期"),
      {"chkrpto3", "chkrpto6", "chkrpto1", "chkrpto7"}};
}

Report accountReport(const AccountList& list, Period period, const AccountFilter& account, Totals totals) {
  // Not by account adds 2 and not by day adds 1, so index 0 has both totals, 1 account only, 2 day
  // only and 3 neither. For b2未兌現應收票(), totals by account only pick "chki4". `names` must
  // therefore hold four entries in that order.
  Report report{
      .name = list.names.at((totals.byAccount ? 0 : 2) + (totals.byDay ? 0 : 1)),
      .title = list.title,
      .selection = {selected(headingOf(list.date), period), "銀行: " + orAll(account.value_or(""))},
      .orientation = QPageLayout::Landscape,
      .columns = between({headingOf(list.date), list.date}, list.columns, {amountColumn()})};
  if (totals.byDay) report.groups = {byDay(list.date)};
  // Copies the field name alone, so that the foot does not depend on `list` still existing when
  // the report is run.
  if (totals.byAccount)
    report.foot = [account = list.account](const Scope& all) { return accountTotals(all, account); };
  return report;
}

// Any date other than 收票日期 takes the second report name; the date serves as heading, group and
// leading column at once.
Report chkdayi(const Name& date, Period period) {
  return {
      .name = date == "收票日期" ? "chkdayi1" : "chkdayi2",
      .title = "應收票據一覽表",
      .selection = {selected(date.text(), period)},
      .orientation = QPageLayout::Landscape,
      .points = 9,
      .groups = {byDay(date)},
      .columns = between({date.text(), date}, receivedColumns("付款行庫名稱"),
                         {"預定兌現日", stateColumn({"已兌現", "領回", "退票"}), amountColumn()})};
}

Report 退票一覽表(Period due) {
  return {
      .name = "退票一覽表",
      .title = "退票一覽表",
      .selection = {selected("票據到期日", due)},
      .orientation = QPageLayout::Landscape,
      .columns = {
          {"票據到期日", "票到期日"},
          "票據號碼",
          "退票日期",
          {"發票人", "付款人"},
          {"付款行庫", "付款行庫名稱"},
          "發票人帳號",
          accountColumn("存款銀行", "存款銀行"),
          "存款帳號",
          amountColumn()}};
}

Report summaryReport(Period due, Cashing cashing) {
  const auto balance = [](const Scope& all) {
    // Negative when more is to be paid than received: 300 in and 500 out give -200.00.
    return closingFigure("收付差額 (收款減付款)", all.sum("收款金額") - all.sum("付款金額"));
  };
  const bool cashed = cashing == Cashing::Cashed;
  return {
      .name = cashed ? "rptchk" : "rptuchk",
      .title = cashed ? "已兌現票據彙總表" : "未兌現票據彙總表",
      .selection = {selected("票據到期日", due)},
      .orientation = QPageLayout::Landscape,
      .points = 9,
      .groups = {byDay("票到期日")},
      .columns = {{"票據到期日", "票到期日"},
                  {"收付", [](const Row& row) { return row.text("ordertag") == "1" ? "應收" : "應付"; }},
                  "票據號碼",
                  "行庫名稱",
                  "存款帳號",
                  {"交易對象", "是誰"},
                  "票據說明",
                  Column("收款金額").total(),
                  Column("付款金額").total()},
      .foot = balance};
}

Report chkdayo(Period issue) {
  // The amount column also adds up void notes, so the foot gives the sum without them: 100 valid
  // and 40 void print 140 as total and 100 here.
  const auto withoutVoid = [](const Scope& all) {
    Decimal valid;
    for (const Row& note : all.rows) valid += note.flag("作廢") ? 0 : note.number("票據金額");
    return closingFigure("不含作廢票據合計", valid);
  };
  return {
      .name = "chkdayo",
      .title = "應付票據一覽表",
      .selection = {selected("開票日期", issue)},
      .orientation = QPageLayout::Landscape,
      .points = 9,
      .groups = {byDay("開票日期")},
      .columns = between("開票日期", issuedColumns({"票據到期日", "票到期日"}),
                         {stateColumn({"已兌現", "作廢"}), amountColumn()}),
      .foot = withoutVoid};
}

Report rptulist(Date until, NoteKinds kinds) {
  // An `io` of "1" marks an issued note; any other value falls on the received side.
  const auto side = [](const Row& row) {
    return row.text("io") == "1" ? "【未兌現應付票】" : "【未兌現應收票】";
  };
  QStringList listed;
  if (kinds.issued) listed << "未兌現應付票";
  if (kinds.received) listed << "未兌現應收票";
  // Notes without a partner code gather under a heading of their own instead of a blank one.
  const auto partner = [](const Row& row) {
    return row.isBlank("代號") ? "未指定交易對象" : row.text("類別") + u' ' + row.text("代號");
  };
  // What is owed and what is due to come in make no sum together.
  return {
      .name = "rptulist",
      .title = "交易對象未兌現票據明細表",
      .selection = {"最後票據到期日: " + until.printed(), "票據: " + listed.join(u'、')},
      .groups = {{.by = {"io"}, .heading = side, .total = "合計"},
                 {.by = {"類別", "代號"}, .heading = partner}},
      .columns = {"名稱", {"票據到期日", "票到期日"}, "票據號碼", "內容", amountColumn()},
      .total = {}};
}

// The flag only words the selection line; the rows must already have been chosen to match it.
Report chkop(bool usedUp) {
  return {
      .name = "chkop",
      .title = "支票本一覽表",
      .selection = {usedUp ? "已用訖" : "未用訖"},
      .orientation = QPageLayout::Landscape,
      .columns = {"起始票號", "終止票號", "票別", "最後使用號碼", accountColumn("付款銀行", "付款銀行編號"),
                  "行庫代號", "存款帳號", "戶名", "列印抬頭"}};
}

}  // namespace qorin::notes
