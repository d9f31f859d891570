/*
 * Selects received notes from `chki` for the home bank, turns them into the records of `trf8.dat`,
 * and gathers the rows of the discount application. A candidate list is narrowed by the user
 * elsewhere and comes back to be built into a batch, which carries the records, the source rows
 * and the collection day as a stamp. The printed lists start from that batch, or from the table
 * when an application is printed again for a span of days. The queries here only read; the stamp
 * is handed on and not stored by this code.
 */
#include "notes/rules/collection.h"

#include "notes/rules/accounts.h"
#include "schema/schema.h"
#include "shell/rules/routines.h"

namespace qorin::notes {
namespace {

// A note holds only the code of its deposit account, so the home bank's accounts are gathered
// first and the note is matched against their codes.
Condition isDepositedAtHomeBank(Database& database) {
  Values accounts;
  database.from("bank")
      .where(field("行庫代號").startsWith(schema::kHomeBank))
      .forEach([&](const Row& account) { accounts.push_back(account["編號"]); });
  return field("存款銀行").isAnyOf(accounts);
}

/// Whether the note is drawn on the account's own branch, on its bank, or elsewhere.
QString clearingClass(const QString& drawnOn, const QString& accountBranch) {
  // Equality is tested first, because equal codes share their first three characters too. For an
  // account at "1230456", a note drawn on "1230456" gives "4", one on "1230789" gives "5" and one
  // on "4560123" gives "0".
  if (drawnOn == accountBranch) return "4";
  return drawnOn.left(3) == accountBranch.left(3) ? "5" : "0";
}

// Goes on after a complaint, so that one pass logs every gap of the note. The first message has no
// subject, since the subject is made from the very number that is missing.
void checkNote(const Row& note, const Row& account, const QString& subject, logerror& errors) {
  if (note.isBlank("票據號碼")) errors.log("票據號碼不可空白!");
  if (account.isBlank("存款帳號")) errors.log(subject + "帳號不可空白!");
  if (note.isBlank("票據金額")) errors.log(subject + "票據金額不可空白!");
  if (note.isBlank("付款行庫")) errors.log(subject + "票據付款行代號不可空白");
  if (note.isBlank("發票人帳號")) errors.log(subject + "發票人帳號不可空白");
  if (note.isBlank("票到期日")) errors.log(subject + "票據到期日不可空白");
  if (account.isBlank("戶名")) errors.log(subject + "戶名不可空白");
}

RowSet forApplication(Database& database, const RowSet& notes) {
  RowSet rows = withAccount(database, withDrawerBranch(database, notes), "存款銀行");
  rows.sortBy({"託收日期", "存款銀行", "票到期日"});
  return rows;
}

}  // namespace

RowSet collectionCandidates(Database& database, const QString& account, Batch batch) {
  Condition wanted =
      isDepositedAtHomeBank(database) && field("存款銀行").isOrAll(account) &&
      field("票據貼現") == (batch == Batch::Discounted);
  // Each flag is joined with "and", so a single one that is set keeps the note out.
  for (const char* flag : {"已存入磁片", "已兌現", "領回", "退票"}) wanted = wanted && field(flag).isBlank();
  return database.from("chki").where(wanted).all();
}

MediaBatch collectionBatch(Database& database, const RowSet& notes, Date today, logerror& errors) {
  Related accounts(database, "bank");
  RowSet records = newtemp(schema::table("trf8"));
  for (const Row& note : notes) {
    const Row& account = accounts({note["存款銀行"]});
    const QString subject = "票據號碼:(" + note.text("票據號碼") + ")";
    checkNote(note, account, subject, errors);
    // A record is appended even for a note with complaints, so `errors` has to be looked at before
    // the batch is used. `受託行代號` is cut from the account number, not from the branch code, and
    // `備註` carries the serial number of the note.
    RecordWriter(records.append(), subject, errors)
        .text("帳號", account.text("存款帳號"))
        .text("戶名", account.text("戶名"))
        .text("受託行類別", clearingClass(note.text("付款行庫"), account.text("行庫代號")))
        .text("票據號碼", note.text("票據號碼"))
        .date("票據到期日", note.date("票到期日"))
        .text("發票人帳號", note.text("發票人帳號"))
        .text("付款人", note.text("付款人"))
        .amount("票據金額", note.number("票據金額"))
        .text("票據付款行代號", note.text("付款行庫"))
        .text("受託行代號", account.text("存款帳號").left(3))
        .text("備註", note.text("序號"))
        .text("資料狀況", "0");
  }
  return {kTRF8, notes, {{"trf8.dat", std::move(records)}}, {{"託收日期", today}}};
}

RowSet submittedRecords(const MediaBatch& written) {
  // The record holds amount and due date as text, so both are parsed into added fields of their
  // own type. `front()` relies on the batch having a file; `collectionBatch` puts in exactly one.
  return written.files.front().records.extended({N("金額", 16, 2), D("到期日")}, [](Row& record) {
    record.set({{"金額", decodenum(record.text("票據金額"), 13, 2).value()},
                {"到期日", Date::parse(record.text("票據到期日")).value()}});
  });
}

RowSet discountedNotes(Database& database, const MediaBatch& written) {
  RowSet notes = written.rows;
  // The rows were read before the batch was stamped. Without this step the sort and the printed
  // application would miss the new collection day.
  for (Row& note : notes) note.set(written.stamps);
  return forApplication(database, notes);
}

// A collection day typed by hand counts as well, since `已存入磁片` is not asked for. Cashed notes stay
// in, bounced ones do not.
RowSet discountedNotes(Database& database, Date from, Date to) {
  const Condition wanted =
      field("票據貼現").isSet() && field("退票").isBlank() && field("託收日期").isSet() &&
      field("託收日期").between(from, to) && isDepositedAtHomeBank(database);
  return forApplication(database, database.from("chki").where(wanted).all());
}

}  // namespace qorin::notes
