/*
 * Builds a month's bills in one transaction, one for each pair of company and partner. Vouchers
 * are summed into entries_, last month's unpaid balances are joined to them, and the bills already
 * there are matched to the result or dropped. Each entry is then written over its existing bill or
 * collected in fresh_ for one insert at the end. The steps in run depend on their order, because a
 * bill counts as unwanted only once the vouchers and balances are both in entries_. generateBills
 * is the entry point, and periodOf and billsOf serve the lists as well.
 */
#include "billing/rules/generation.h"

#include "billing/rules/bills.h"
#include "platform/store/serial.h"

namespace qorin::billing {
namespace {

// Stands for the end of the month whatever its length, since closingDate caps it.
constexpr int kLastClosingDay = 31;

Date firstDay(const BillMonth& month) { return Date(QDate(month.year + Date::kRocOffset, month.month, 1)); }

// A closing day past the month's end falls back to its last day: day 30 in a 28-day February first
// gives 2 March, then the 28th.
Date closingDate(const BillMonth& month, int closingDay) {
  return std::min(firstDay(month).plusDays(closingDay - 1), firstDay(month).endOfMonth());
}

/// Whose bill it is.
struct Account {
  QString company;
  QString partner;

  // Company decides and partner breaks a tie. As the key order of entries_, this is also the order
  // in which fill hands out new bill numbers.
  bool operator<(const Account& other) const {
    const int byCompany = big5::compare(company, other.company);
    return (byCompany != 0 ? byCompany : big5::compare(partner, other.partner)) < 0;
  }
};

/// What the month holds for one account.
struct Entry {
  std::optional<Period> billed;  ///< Set when there are vouchers.
  Decimal amount;
  // Points into owing_, as existing points into existing_; neither set may gain or lose rows while
  // entries_ is in use.
  const Row* carried = nullptr;
  const Row* existing = nullptr;
};

class Generation {
 public:
  Generation(Database& database, const Side& side, const BillMonth& month)
      : database_(database),
        side_(side),
        month_(month),
        numbers_(database.from(side.bills), "帳單編號",
                 QString::asprintf("%02d%02d", month.year % 100, month.month)),
        existing_(billsOf(database, side, month).all()),
        owing_(billsOf(database, side, month.previous()).where(field("本期結欠") > 0).all()),
        fresh_(database.table(side.bills)) {}

  void run(logerror& kept) {
    sumVouchers();
    // Opens an entry for an account that owes but has no vouchers this month, so its balance still
    // gets a bill.
    for (const Row& bill : owing_) entries_[accountOf(bill)].carried = &bill;
    for (const Row& bill : existing_) {
      const auto entry = entries_.find(accountOf(bill));
      // No entry means nothing is left to bill. An entry already taken means a second bill for the
      // same account, and the first one in billsOf's order stays.
      if (entry == entries_.end() || entry->second.existing) {
        drop(bill, kept);
      } else {
        entry->second.existing = &bill;
      }
    }
    // Bills with vouchers take their numbers before those that only carry a balance.
    for (const bool withVouchers : {true, false}) {
      for (const auto& [account, entry] : entries_) {
        if (entry.billed.has_value() == withVouchers) fill(account, entry);
      }
    }
    database_.insertAll(side_.bills, fresh_);
    // Marks every bill of the previous month, also those with nothing owing, as carried forward.
    billsOf(database_, side_, month_.previous()).update({{"已轉下期", true}});
  }

 private:
  Account accountOf(const Row& row) const { return {row.text("承辦公司"), row.text(side_.partnerCode)}; }

  QHash<QString, Period> partnerPeriods() {
    const Query partners = database_.from(side_.partners);
    // Stored for good, not just assumed for this run: a partner without a closing day has 31 from
    // here on.
    partners.where(field("結帳日期") <= 0).update({{"結帳日期", kLastClosingDay}});
    QHash<QString, Period> periods;
    partners.orderBy({}).only({side_.partnerCode, "結帳日期"}).forEach([&](const Row& partner) {
      periods.insert(partner.text(side_.partnerCode), periodOf(month_, partner.integer("結帳日期")));
    });
    return periods;
  }

  void sumVouchers() {
    const QHash<QString, Period> periods = partnerPeriods();
    // One query over the span of all partners' periods replaces a query for each partner. With
    // closing days 25 and 31, March reads from 26 February to 31 March, and each voucher is then
    // held against its own partner's period.
    Period widest{firstDay(month_), firstDay(month_)};
    for (const Period& period : periods)
      widest = {std::min(widest.first, period.first), std::max(widest.last, period.last)};
    const Query vouchers =
        database_.from(side_.vouchers)
            .where(field(side_.voucherDate).between(widest.first, widest.last) &&
                   field("承辦公司").isOrAll(month_.company))
            .orderBy({side_.voucherDate})
            .only({"承辦公司", side_.partnerCode, side_.voucherDate, side_.open});
    vouchers.forEach([&](const Row& voucher) {
      const auto period = periods.constFind(voucher.text(side_.partnerCode));
      const Date date = voucher.date(side_.voucherDate);
      // Passes over vouchers of unknown partners too, so these never open an entry.
      if (period == periods.cend() || date < period->first || date > period->last) return;
      Entry& entry = entries_[accountOf(voucher)];
      entry.billed = *period;
      entry.amount += voucher.number(side_.open);
    });
  }

  Row newBill(const Account& account) {
    return Row(
        fresh_.table(),
        {{"帳單編號", numbers_.next()},
         {"年度", month_.year},
         {"月份", month_.month},
         {"承辦公司", account.company},
         {side_.partnerCode, account.partner}});
  }

  void fill(const Account& account, const Entry& entry) {
    // Starting from the stored bill keeps its number, discount and settled sums.
    Row bill = entry.existing ? *entry.existing : newBill(account);
    // A bill that only carried a balance shows the earlier period until vouchers fill it.
    if (entry.billed && bill.date("帳單迄日") < firstDay(month_)) {
      // Reached by a new bill, whose blank end date has to compare below the first of the month,
      // and by one still showing last month's period. A bill already filled keeps its dates, even
      // if the partner's closing day has changed since.
      bill.set({{"帳單起日", entry.billed->first}, {"帳單迄日", entry.billed->last}});
    } else if (!entry.existing) {
      // Without vouchers and without an existing bill, the entry can only come from owing_, so
      // carried is set here.
      bill.set({{"帳單起日", (*entry.carried)["帳單起日"]}, {"帳單迄日", (*entry.carried)["帳單迄日"]}});
    }
    const Decimal brought = entry.carried ? entry.carried->number("本期結欠") : 0;
    bill.set({{"上期結欠", brought},
              {"本期金額", entry.amount},
              {"本期合計", brought + entry.amount},
              {"touched", true}});
    if (entry.billed) bill.set("已轉下期", false);
    // Comes after the new total is set, because the balance is worked out from it: 500 brought
    // forward and 2000 of vouchers make a total of 2500, less discount and settlements.
    computeBalance(side_, bill);
    if (!entry.existing) {
      fresh_.append(std::move(bill));
    } else if (bill != *entry.existing) {
      database_.update(bill);
    }
  }

  void drop(const Row& bill, logerror& kept) {
    const int lines = linesOf(database_, side_, bill.text("帳單編號")).count();
    if (lines == 0) return database_.remove(bill);
    const QString reason = side_.isSales ? "應當刪除,但已有收款記錄" : "應當刪除,但已有付款記錄";
    for (int line = 0; line < lines; ++line) kept.log("帳單編號:" + bill.text("帳單編號") + reason);
    database_.from(side_.bills).where(isRow(bill)).update({{"touched", true}});
  }

  Database& database_;
  const Side& side_;
  const BillMonth& month_;
  Serial numbers_;
  RowSet existing_;
  RowSet owing_;
  RowSet fresh_;
  std::map<Account, Entry> entries_;
};

}  // namespace

// Closing day 25 gives 26 February to 25 March for March. Day 31 gives 1 to 31 March, because
// February's own closing date is capped first.
Period periodOf(const BillMonth& month, int closingDay) {
  return {closingDate(month.previous(), closingDay).plusDays(1), closingDate(month, closingDay)};
}

Query billsOf(Database& database, const Side& side, const BillMonth& month) {
  return database.from(side.bills)
      .where(field("年度") == month.year && field("月份") == month.month &&
             field("承辦公司").isOrAll(month.company))
      .orderBy({"承辦公司", side.partnerCode});
}

void generateBills(Database& database, const Side& side, const BillMonth& month, logerror& kept) {
  if (Date::roc(month.year, month.month, 1).isEmpty()) throw Refusal("帳單年月錯誤");
  // Opened before Generation is built, since its constructor already reads the bills that run
  // decides on.
  Transaction transaction(database);
  Generation(database, side, month).run(kept);
  transaction.commit();
}

}  // namespace qorin::billing
