/*
 * Fills a database with a made-up office: masters, notes, payments, payroll, and both sides of
 * trade. fill() adds the groups in turn, and each table goes through add(), which divides its row
 * count by the divisor and numbers the rows from 1. Values follow from that number and the divisor
 * with nothing random, so the same divisor gives the same book. Rows refer to one another by
 * arithmetic on the number, as when trader() picks a partner.
 */
#include "largebook.h"

#include "billing/rules/side.h"
#include "masterdata/rules/masters.h"
#include "rows.h"

namespace qorin::bench {
namespace {

class Book {
 public:
  Book(Database& database, int divisor) : database_(database), divisor_(divisor) {}

  void fill() {
    addMasters();
    addNotes();
    addPayments();
    addPayroll();
    addTrade(billing::sales());
    addTrade(billing::purchases());
  }

 private:
  // Keeps at least one row, which the single rows of own and bank need: 1 / 10 is 0, raised to 1.
  int scaled(int count) const { return std::max(count / divisor_, 1); }
  void add(const Name& table, int count, const std::function<Assignments(int)>& values) {
    populate(database_, table, scaled(count), [&](Row& row, int n) { row.set(values(n)); });
  }
  // Stays within the customers and suppliers made at the same divisor: in the full book, n = 7,499
  // gives partner 7,500 and n = 7,500 gives partner 1.
  QString trader(int n) const { return padded(n % scaled(7'500) + 1); }
  // Spreads rows over 1,000 days ending on 115/12/26: of 100,000, the last falls on that day and
  // the first 999 days before, as the division drops the fraction.
  static Date day(int n, int count) {
    return Date::roc(115, 12, 26).plusDays(qint64(n - count) * 1'000 / count);
  }

  void addMasters() {
    add("own", 1, [](int) {
      return Assignments{{"公司編號", "01"}, {"公司名稱", "晴天精密工業股份有限公司"}};
    });
    add("bank", 1, [](int) {
      return Assignments{
          {"編號", "01"},
          {"行庫代號", "8880010"},
          {"存款帳號", "00100000041"},
          {"戶名", "晴天"},
          {"存款類別", "支存"}};
    });
    add("bankall", 100, [](int n) {
      return Assignments{{"銀行代號", padded(n - 1, 3)}, {"銀行名稱", "銀行"}};
    });
    // Fifty branches to a bank, with banks counted from 000 as above: branch 51 gives 50 / 50 = 1,
    // so bank 001.
    add("bankall1", 5'000, [](int n) {
      return Assignments{
          {"銀行代號", padded((n - 1) / 50, 3)},
          {"分行代號", padded(n, 4)},
          {"分行名稱", "分行" + padded(n)}};
    });
    add("cus", 7'500, [](int n) {
      return Assignments{{"客戶編號", padded(n)}, {"簡稱", "客戶" + padded(n)}};
    });
    add("sup", 7'500, [](int n) {
      return Assignments{{"廠商編號", padded(n)}, {"簡稱", "廠商" + padded(n)}};
    });
    add("emp", 5'000, [](int n) {
      return Assignments{
          {"員工代號", padded(n)},
          {"姓名", "王小明"},
          {"薪資帳號", "00110000010"},
          {"公司編號", "01"},
          {"basic01", 40'000}};
    });
    add("pro", 5'000, [](int n) {
      return Assignments{{"貨品編號", padded(n)}, {"品名規格", "貨品" + padded(n)}};
    });
    using enum masterdata::PartnerIndex;
    // Comes after the three masters have been filled, so that the rebuilds find their rows.
    for (auto part : {Customers, Suppliers, Employees}) masterdata::rebuildPartners(database_, part);
  }

  void addNotes() {
    // The columns that both kinds of note share. In the full book, notes 99,000 to 100,000 stay
    // open.
    const auto note = [](int n) {
      return Assignments{
          {"序號", padded(n)},
          {"票據號碼", "AB" + padded(n, 7)},
          {"票據金額", n},
          {"票到期日", day(n, 100'000)},
          {"已兌現", n < 99'000}};
    };
    add("chki", 100'000, [&](int n) {
      return joined(
          note(n),
          {{"存款銀行", "01"}, {"付款行庫", "8810017"}, {"付票人代號", trader(n)}, {"發票人帳號", "123"}});
    });
    add("chko", 100'000, [&](int n) {
      return joined(note(n), {{"付款行庫", "01"}, {"票別", "支票"}, {"收票人代號", trader(n)}});
    });
    // Books of 100 checks without gaps, covering the numbers of chko: book 2 runs from AB0000101
    // to AB0000200.
    add("chkobook", 1'000, [](int n) {
      return Assignments{
          {"起始票號", "AB" + padded(n * 100 - 99, 7)},
          {"終止票號", "AB" + padded(n * 100, 7)},
          {"付款銀行編號", "01"},
          {"票別", "支票"}};
    });
  }

  void addPayments() {
    add("rmts", 50'000, [](int n) {
      return Assignments{{"匯款編號", padded(n)}, {"付款行庫", "8810017"}, {"匯款金額", n},
                         {"收款人帳號", "123"},   {"收款人戶名", "青山"},  {"申請人", "晴天"}};
    });
    add("medias", 50'000, [](int n) {
      return Assignments{
          {"轉帳編號", padded(n)}, {"轉帳帳號", "00110000010"}, {"轉帳戶名", "王小明"}, {"交易金額", n},
          {"摘要", "薪資"},        {"交易別", "入帳"}};
    });
  }

  void addPayroll() {
    // Goes through all employees before the next month: with 5,000 of them, n = 5,001 is employee
    // 1 in 113/2. As the headcount is scaled too, a tenth of the book still has 36 months in
    // salmon and 12 in timon.
    const auto record = [employees = scaled(5'000)](int n) {
      const int month = (n - 1) / employees;
      return Assignments{
          {"年度", 113 + month / 12},
          {"月份", month % 12 + 1},
          {"員工代號", padded((n - 1) % employees + 1)}};
    };
    add("salmon", 180'000, [&](int n) {
      return joined(record(n), {{"發薪序次", "1"}, {"公司編號", "01"}, {"basic01", 40'000}});
    });
    add("timon", 60'000, record);
  }

  void addTrade(const billing::Side& side) {
    add(side.vouchers, 100'000, [&](int n) {
      return Assignments{
          {side.voucherNumber, padded(n, 8)},
          {side.voucherDate, day(n, 100'000)},
          {side.partnerCode, trader(n)},
          {"承辦公司", "01"},
          {side.open, 300}};
    });
    // Three lines of 100 to a voucher, matching its open 300: n = 4 gives voucher 6 / 3 = 2 and
    // item 6 % 3 + 1 = 1.
    add(side.voucherLines, 300'000, [&](int n) {
      return Assignments{
          {side.voucherNumber, padded((n + 2) / 3, 8)},
          {"項次", (n + 2) % 3 + 1},
          {"貨品編號", "000001"},
          {"數量", 1},
          {"小計", 100}};
    });
    // In the full book the month moves on at every 7,500th bill, where trader() is back at partner
    // 1: bill 7,500 is month 2, bill 50,000 month 7.
    add(side.bills, 50'000, [&](int n) {
      return Assignments{
          {"帳單編號", padded(n, 8)},
          {"年度", 115},
          {"月份", n / 7'500 + 1},
          {side.partnerCode, trader(n)},
          {"承辦公司", "01"}};
    });
  }

  static Assignments joined(Assignments head, const Assignments& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }

  // Borrowed from the caller for the length of one fill().
  Database& database_;
  // Must not be zero, as scaled() divides by it; 1 makes the full book.
  int divisor_;
};

}  // namespace

void fillLargeBook(Database& database, int divisor) { Book(database, divisor).fill(); }

}  // namespace qorin::bench
