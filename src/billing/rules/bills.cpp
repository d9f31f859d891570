/*
 * Keeps the sums on a bill equal to its settlement lines and detects changes made meanwhile by
 * others. addLine(), writeLine(), deleteLine() and recomputeBill() each open a transaction and
 * commit as their last database step, so an exception skips the commit. After a line is written or
 * removed, the sums are read anew from the stored lines, never adjusted by a difference.
 */
#include "billing/rules/bills.h"

#include "shell/rules/draft.h"

namespace qorin::billing {
namespace {

// Line numbers are stored with two digits, so 99 is the highest that fits.
constexpr int kMostLines = 99;

void sumLines(Database& database, const Side& side, Row& bill) {
  const RowSet lines = linesOf(database, side, bill.text("帳單編號")).all();
  const Decimal cash = lines.sum("現金");
  const Decimal notes = lines.sum("票面金額");
  const Decimal bank = lines.sum(side.lineBankAmount);
  // The settled sum must be set before computeBalance() reads it. Cash 300, notes 500 and bank 200
  // settle 1000; of a total of 1500 with a discount of 100, a balance of 400 remains.
  bill.set({{side.cashSum, cash},
            {side.noteSum, notes},
            {side.bankSum, bank},
            {side.settledSum, cash + notes + bank}});
  computeBalance(side, bill);
}

Row storedBill(Database& database, const Side& side, const QString& billNumber) {
  const auto bill = database.find(side.bills, {billNumber});
  if (!bill) throw Conflict();
  return *bill;
}

// Call it after the line has been written or removed, since the sums come from the database;
// `line` only supplies the bill number.
void updateSums(Database& database, const Side& side, const Row& line) {
  Row bill = storedBill(database, side, line.text("帳單編號"));
  sumLines(database, side, bill);
  database.update(bill);
}

}  // namespace

Query linesOf(Database& database, const Side& side, const QString& billNumber) {
  return database.from(side.billLines).where(field("帳單編號") == billNumber);
}

void computeBalance(const Side& side, Row& bill) {
  bill.set("本期結欠", bill.number("本期合計") - bill.number("本期折讓") - bill.number(side.settledSum));
}

// Opens no transaction of its own, though it may renumber lines, so the caller must hold one.
void prepareBill(Database& database, const Side& side, const Row& asRead, Row& edited) {
  const QString number = edited.text("帳單編號");
  if (number != asRead.text("帳單編號")) {
    if (number.isEmpty()) throw Refusal("帳單編號不可空白");
    if (database.find(side.bills, {number})) throw Refusal(takenKeyMessage(edited, {"帳單編號"}));
    // The lines move before sumLines() runs, which looks for them under the new number. The check
    // above keeps them from mingling with those of another bill.
    linesOf(database, side, asRead.text("帳單編號")).update({{"帳單編號", number}});
  }
  // The search is made only if one of these has changed; otherwise the bill would find its own
  // stored row and be refused.
  const Names owner = {"年度", "月份", "承辦公司", side.partnerCode};
  // The generation finds a bill by these; of two alike it would fill one and delete the other.
  if (edited.values(owner) != asRead.values(owner) &&
      database.from(side.bills).where(keyIs(owner, edited.values(owner))).exists()) {
    throw Refusal("此" + side.partnerKind + "在該承辦公司已有同月份的帳單");
  }
  sumLines(database, side, edited);
}

// Merges three states of a bill. With a discount read as 100 and edited to 150, a stored 100
// becomes 150, but a stored 120 is a Conflict. A field the user left alone keeps its stored value,
// even if someone else has changed it.
Row withEdits(const Side& side, const Row& asRead, const Row& edited, const Row& stored) {
  Row bill = stored;
  for (const Name name : {"帳單編號", "承辦公司", "本期折讓"}) {
    if (edited[name] == asRead[name]) continue;
    if (stored[name] != asRead[name]) throw Conflict();
    bill.set(name, edited[name]);
  }
  computeBalance(side, bill);
  return bill;
}

Row recomputeBill(Database& database, const Side& side, const Row& asRead, const Row& edited) {
  Transaction transaction(database);
  // Found by the number as read, since the edited one may be new. The stored row then serves as
  // the old state, both for the checks and for the update.
  const Row stored = storedBill(database, side, asRead.text("帳單編號"));
  Row bill = withEdits(side, asRead, edited, stored);
  prepareBill(database, side, stored, bill);
  database.update(stored, bill);
  transaction.commit();
  return bill;
}

void addLine(Database& database, const Side& side, const QString& billNumber) {
  Transaction transaction(database);
  // Called only for its Conflict, so that no line is added to a bill deleted meanwhile.
  storedBill(database, side, billNumber);
  // Continues from the highest number and leaves gaps unfilled: after "01" and "03" comes "04".
  // The leading zero keeps text order and numeric order the same, which max() on a text field
  // needs.
  const int number = linesOf(database, side, billNumber).max("項次").text().toInt() + 1;
  if (number > kMostLines)
    throw Refusal(QString("一張帳單最多 %1 筆%2明細").arg(kMostLines).arg(side.settling));
  database.insert(
      side.billLines, {{"帳單編號", billNumber}, {"項次", QString::number(number).rightJustified(2, u'0')}});
  transaction.commit();
}

void writeLine(Database& database, const Side& side, const Row& asRead, const Row& edited) {
  Transaction transaction(database);
  database.update(asRead, edited);
  updateSums(database, side, edited);
  transaction.commit();
}

// The link alone is not enough: the note must still bear the line's number or, for sales, come
// from the bill's own partner. Otherwise the line counts as having no note.
std::optional<Row> noteOf(Database& database, const Side& side, const Row& line) {
  if (line.isBlank(side.lineNote)) return std::nullopt;
  auto note = database.find(side.notes, {line[side.lineNote]});
  if (!note || (*note)["票據號碼"] == line["票號"]) return note;
  // An issued note keeps its number for good; a received one's may have been corrected.
  const Value partner = database.findOrBlank(side.bills, {line["帳單編號"]})[side.partnerCode];
  return side.isSales && (*note)["付票人代號"] == partner ? note : std::nullopt;
}

void requireDeletable(Database& database, const Side& side, const Row& line) {
  if (noteOf(database, side, line)) {
    throw Refusal(side.isSales ? "本筆收款已有票據建檔,不可刪除" : "本筆付款已有票據建檔,不可刪除");
  }
  if (!side.isSales && line.flag("已轉帳匯款")) throw Refusal("本筆付款已匯款轉帳,不可刪除");
}

void deleteLine(Database& database, const Side& side, const Row& line) {
  Transaction transaction(database);
  // Checked inside the transaction and before the removal, so a refused line leaves the sums
  // untouched.
  requireDeletable(database, side, line);
  database.remove(line);
  updateSums(database, side, line);
  transaction.commit();
}

void requireNoLines(Database& database, const Side& side, const QString& billNumber) {
  if (!linesOf(database, side, billNumber).exists()) return;
  throw Refusal(side.isSales ? "本帳單已有收款記錄,不可刪除" : "本帳單已有付款記錄,不可刪除");
}

// Copies the note's key, amount, number and due date to the line, and for sales the date of
// receipt too. writeLine() supplies the transaction and renews the bill's sums with the new
// amount.
void settleLine(Database& database, const Side& side, const Row& line, const Row& note) {
  Row settled = line;
  settled.set(
      {{side.lineNote, note["序號"]},
       {"票面金額", note["票據金額"]},
       {"票號", note["票據號碼"]},
       {"票到期日", note["票到期日"]}});
  if (side.isSales) settled.set("收款日期", note["收票日期"]);
  writeLine(database, side, line, settled);
}

// Only proposes values for a new note and stores nothing. For sales the partner is the payer, for
// purchases the payee, hence the two sets of fields.
Assignments noteFor(Database& database, const Side& side, const Row& bill) {
  const Value code = bill[side.partnerCode];
  const Value name = database.findOrBlank("ctrl", {side.partnerKind, code})["名稱"];
  const QString memo = memoOf(bill, side.isSales ? "月帳款,帳單編號:" : "月應付帳款, 帳單編號:");
  if (side.isSales)
    return {{"付票人類別", side.partnerKind}, {"付票人代號", code}, {"付款人", name}, {"收款內容", memo}};
  return {{"收票人類別", side.partnerKind}, {"收票人代號", code}, {"收票人", name}, {"付款內容", memo}};
}

// `words` must begin with 月, which completes the month: a year printed as 113, a month as 05 and
// bill B001 give "113年05月帳款,帳單編號:B001".
QString memoOf(const Row& bill, const char* words) {
  return bill.printed("年度") + "年" + bill.printed("月份") + words + bill.text("帳單編號");
}

}  // namespace qorin::billing
