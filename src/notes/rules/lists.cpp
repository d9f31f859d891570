/*
 * Builds the row sets behind the lists of received and issued notes. A `Side` gives the column
 * names of one table, so that the same query code serves both; `is` and `isOf` make conditions
 * from it, and `listed` applies them with the period and adds the account. The public functions
 * choose side, date field and order, and some add the drawer's branch. The two combined lists run
 * the same step once for each side and bring differently named columns under common names.
 */
#include "notes/rules/lists.h"

#include "masterdata/rules/directory.h"
#include "notes/rules/accounts.h"
#include "schema/schema.h"

namespace qorin::notes {
namespace {

/// The two tables name the same things differently.
struct Side {
  const char* table;
  const char* account;
  const char* partnerKind;
  const char* partnerCode;
  const char* partnerName;
  const char* memo;
  const char* lost;  ///< The flag of a note that will never be cashed.
};
// The values are matched to the fields of `Side` by position, so both lines must change together
// with the struct.
constexpr Side kReceived{"chki", "存款銀行", "付票人類別", "付票人代號", "付款人", "收款內容", "退票"};
constexpr Side kIssued{"chko", "付款行庫", "收票人類別", "收票人代號", "收票人", "付款內容", "作廢"};

// A lost note counts as neither cashed nor uncashed, whatever its `已兌現` says.
Condition is(const Side& side, Cashing cashing) {
  return field(side.lost).isBlank() && field("已兌現") == (cashing == Cashing::Cashed);
}

// No filter adds no condition. A blank code must be caught before the comparison, which would
// otherwise pick the notes whose own account is blank.
Condition isOf(const Side& side, const AccountFilter& account) {
  if (!account) return {};
  return account->isEmpty() ? Condition::never() : field(side.account) == *account;
}

/// The notes whose leading field of the order lies in the period. A period without a first day is
/// open below, yet a note not handed in or not cashed has no day to be listed by.
RowSet listed(Database& database, const Side& side, const Names& order, Period period,
              const Condition& wanted = {}) {
  // The first name in `order` is both the field tested against the period and the first sort key,
  // so `order` must not be empty and must begin with a date. {"票到期日", "票據號碼"} limits by due date
  // and sorts by due date, then number.
  const field date(order.front());
  const Query notes = database.from(side.table).where(date.isSet() && date.between(period.from, period.to));
  return withAccount(database, notes.where(wanted).orderBy(order).all(), side.account);
}

RowSet issuedByDueDate(Database& database, Period due, const AccountFilter& account, Cashing cashing) {
  return listed(
      database, kIssued, {"票到期日", "票據號碼"}, due, is(kIssued, cashing) && isOf(kIssued, account));
}

}  // namespace

RowSet uncashedReceived(Database& database, Period expectedCashing, const AccountFilter& account) {
  const RowSet notes = listed(
      database, kReceived, {"預定兌現日", "票據號碼"}, expectedCashing,
      is(kReceived, Cashing::Uncashed) && isOf(kReceived, account));
  Related branches(database, "bankall1");
  // The fields of `bankall1` are added to each row and then filled from the branch found under the
  // key of the drawer's branch code.
  return withDrawerBranch(database, notes).extended(schema::table("bankall1").fields(), [&](Row& note) {
    note.take(branches(masterdata::branchKey(note.text("付款行庫"))));
  });
}

// The period is matched against the day of cashing, not the due date, and notes of one day are
// grouped by account.
RowSet cashedReceived(Database& database, Period cashing, const AccountFilter& account) {
  const RowSet notes = listed(
      database, kReceived, {"兌現日期", "存款銀行"}, cashing,
      is(kReceived, Cashing::Cashed) && isOf(kReceived, account));
  return withDrawerBranch(database, notes, "銀行名稱");
}

// `date` is used as a column name of `chki`, for the period as well as the sort.
RowSet receivedBy(Database& database, const Name& date, Period period) {
  return withDrawerBranch(database, listed(database, kReceived, {date, "預定兌現日"}, period));
}

// The period applies to the due date, not to the day on which the note bounced.
RowSet bouncedNotes(Database& database, Period due) {
  return withDrawerBranch(database, listed(database, kReceived, {"票到期日"}, due, field("退票").isSet()));
}

RowSet uncashedIssued(Database& database, Period due, const AccountFilter& account) {
  return issuedByDueDate(database, due, account, Cashing::Uncashed);
}

RowSet cashedIssued(Database& database, Period due, const AccountFilter& account) {
  return issuedByDueDate(database, due, account, Cashing::Cashed);
}

RowSet issuedIn(Database& database, Period issue) {
  return listed(database, kIssued, {"開票日期", "票據號碼"}, issue);
}

RowSet noteSummary(Database& database, Period due, Cashing cashing) {
  RowSet xcheck(Fields{
      D("票到期日"), C("票據號碼", 9), C("行庫名稱", 20), C("存款帳號", 11), N("收款金額", 16, 2),
      N("付款金額", 16, 2), C("票據說明", 40), C("ordertag", 1), C("是誰", 30)});
  const auto add = [&](const Side& side, const char* ordertag, const Name& amount) {
    for (const Row& note : listed(database, side, {"票到期日"}, due, is(side, cashing))) {
      // Fields of the same name come over with the row; those that the two tables name differently
      // are set by hand. A received note of 500 fills `收款金額`, an issued one of 300 fills `付款金額`,
      // and the other amount is not set.
      xcheck.append(note).set(
          {{amount, note["票據金額"]},
           {"票據說明", note[side.memo]},
           {"ordertag", ordertag},
           {"是誰", note[side.partnerName]}});
    }
  };
  add(kReceived, "1", "收款金額");
  add(kIssued, "2", "付款金額");
  // Sorting follows both calls of `add`, so that the two kinds mix by due date, with received
  // notes ahead of issued ones within a day.
  xcheck.sortBy({"票到期日", "ordertag", "行庫名稱", "票據號碼"});
  return xcheck;
}

RowSet uncashedByPartner(Database& database, Date until, NoteKinds kinds) {
  RowSet rows(Fields{C("io", 1), C("名稱", 60), C("類別", 10), C("代號", 6), D("票到期日"), C("內容", 40),
                     C("票據號碼", 9), N("票據金額", 16, 2)});
  // The tags run opposite to `ordertag` in `noteSummary`: here "1" means issued and "2" received.
  const auto add = [&](const Side& side, const char* io) {
    database.from(side.table)
        .where(is(side, Cashing::Uncashed) && field("票到期日") <= until)
        .orderBy({side.partnerKind, side.partnerCode, "票到期日", "票據號碼"})
        .forEach([&](const Row& note) {
          rows.append(note).set(
              {{"io", io},
               {"名稱", note[side.partnerName]},
               {"類別", note[side.partnerKind]},
               {"代號", note[side.partnerCode]},
               {"內容", note[side.memo]}});
        });
  };
  // The rows are not sorted afterwards, so the order of these two calls puts issued notes first;
  // within each kind the query's order by partner and due date holds.
  if (kinds.issued) add(kIssued, "1");
  if (kinds.received) add(kReceived, "2");
  return rows;
}

// A check book names its account in `付款銀行編號`, so that column is given for the join.
RowSet checkBooks(Database& database, bool usedUp) {
  return withAccount(
      database, database.from("chkobook").where(field("用訖") == usedUp).all(), "付款銀行編號");
}

}  // namespace qorin::notes
