/*
 * Builds a small company and performs its daily work through the same rules and drafts that the
 * screens use. foundCompany comes first, because the later calls look up its bank account, check
 * book, goods and payable bill. New rows carry the given amount, so a test can find each again.
 * Errors in generating pay or bills, or in building a batch, are thrown as exceptions; a sending
 * that does not come about returns false. The last functions make lines of bank files that match
 * this data.
 */
#include "stress/business.h"

#include "bankops/rules/remittancemedia.h"
#include "bankops/rules/remittances.h"
#include "bankops/rules/transfermedia.h"
#include "bankops/rules/transfers.h"
#include "billing/rules/generation.h"
#include "billing/rules/handover.h"
#include "notes/rules/checkbooks.h"
#include "notes/rules/collection.h"
#include "payroll/rules/payruns.h"
#include "payroll/rules/salarytransfer.h"
#include "platform/store/serial.h"
#include "shell/rules/draft.h"

namespace qorin::stress {
namespace {

// A fixed day, also written into the bank lines at the end of the file as 1151226 and 01151226;
// change them together.
const Date kToday = Date::roc(115, 12, 26);
const QString kAccount = "00150008887";
const QString kPayeeAccount = "00110123456";
const QString kPayableBill = "11120001";

// Turns gathered errors into an exception with one message a line, so that work which went wrong
// cannot pass for done.
void requireNone(const logerror& errors) {
  if (errors.iserror()) throw std::runtime_error(errors.messages().join(u'\n').toStdString());
}

/// A new row as a screen that numbers it at the save writes it.
void saveNew(Database& database, const Name& table, const Assignments& values) {
  Draft draft(database, table, database.table(table).key());
  draft.startNew(Row(database.table(table), values));
  draft.save({Numbering::AtSave});
}

// The batch is built as an argument, so errors already holds its faults on entry, and these are
// thrown. What sendMedia adds afterwards is not thrown: the caller just gets false. An empty batch
// never reaches sendMedia.
bool send(Workstation& station, const MediaBatch& batch, QChar drive, logerror& errors) {
  requireNone(errors);
  return !batch.rows.isEmpty() && sendMedia(station, batch, drive, errors).has_value();
}

void addPeople(test::Office& office) {
  for (int i = 1; i <= kEmployees; ++i) {
    office.add(
        "emp",
        {{"員工代號", QString("E%1").arg(i)},
         {"姓名", "許功蓋"},
         {"公司編號", "01"},
         {"薪資帳號", kPayeeAccount},
         {"basic01", kNetPay}});
  }
  for (int i = 1; i <= kCustomers; ++i) {
    // The sale number is the customer code with the month behind it, such as C112 for customer 1
    // in December. That stays unique up to ten customers; an eleventh would make C112 again in
    // February.
    const QString code = QString("C%1").arg(i);
    office.add("cus", {{"客戶編號", code}, {"簡稱", "大同"}});
    for (int month = 1; month <= 12; ++month) {
      office.add(
          "out",
          {{"出貨單號", code + QString::number(month)},
           {"出貨日期", Date::roc(115, month, 10)},
           {"客戶編號", code},
           {"承辦公司", "01"},
           {"未收金額", kMonthlySales}});
    }
  }
  office.add(
      "sup",
      {{"廠商編號", "S1"}, {"公司全銜", "大昌行"}, {"付款行庫", "8810017"}, {"付款帳號", kPayeeAccount}});
}

}  // namespace

void foundCompany(test::Office& office) {
  // One transaction around the whole company, including addPeople: it is founded completely or not
  // at all.
  Transaction transaction(office.db());
  office.add("own", {{"公司編號", "01"}, {"公司名稱", "晴天股份有限公司"}, {"統一編號", "04595257"}});
  office.add("bank", {{"編號", "01"}, {"行庫代號", "8880021"}, {"存款帳號", kAccount}, {"戶名", "晴天"}});
  office.add("chkobook", {{"起始票號", "AB0000001"}, {"終止票號", "AB0099999"}, {"付款銀行編號", "01"}});
  office.add("pro", {{"貨品編號", "P1"}});
  addPeople(office);
  // A bill without lines, which addPayableLine copies for each new bill.
  office.add("billpay", {{"帳單編號", kPayableBill}, {"廠商編號", "S1"}, {"承辦公司", "01"}});
  for (const char* code : {"S1", "S2", "S3"}) office.add("rmtset", {{"收款人代號", code}, {"匯款金額", 50}});
  transaction.commit();
}

// The amount is also the note's number: 100 gives CD0000100, the note that collectionLine cashes.
Assignments noteValues(int amount) {
  return {
      {"票據號碼", QString::asprintf("CD%07d", amount)},
      {"票據金額", amount},
      {"票到期日", kToday},
      {"付款行庫", "8810017"},
      {"發票人帳號", kPayeeAccount},
      {"存款銀行", "01"}};
}

Assignments remittanceValues(int amount) {
  return {{"收款人戶名", "大昌行"},
          {"付款行庫", "8810017"},
          {"收款人帳號", kPayeeAccount},
          {"匯款金額", amount},
          {"申請人", "晴天"}};
}

void receiveNote(Database& database, int amount) { saveNew(database, "chki", noteValues(amount)); }

// The check number is only looked up before the save, and taken during it, so that number and
// check are stored together. The lambda reads the row at that moment, not as it was when offered.
void issueCheck(Database& database, int amount) {
  Draft draft(database, "chko", {"序號"}, "付票支出明細view");
  const QString offered = notes::nextNumber(database, database.from("chkobook").first().value());
  draft.startNew(
      Row(database.table("chko"), {{"票據號碼", offered}, {"付款行庫", "01"}, {"票據金額", amount}}));
  // Both lines carry the full amount of the check, not half of it each.
  for (int line : {1, 2}) draft.lines().append({{"項次", line}, {"憑證金額", amount}});
  draft.save({.numbering = Numbering::AtSave, .during = [&] { notes::takeNumber(database, draft.row()); }});
}

// As the remittance screen does, with a number shown from the start that another workstation may take.
void addRemittance(Database& database, int amount) {
  Draft draft(database, "rmts", {"匯款編號"});
  // The number goes both into the row and to the save, which can then tell a mere proposal from a
  // number that must stay.
  const QString proposed = Serial(database.from("rmts"), "匯款編號").next();
  Row row(database.table("rmts"), remittanceValues(amount));
  row.set("匯款編號", proposed);
  draft.startNew(row);
  draft.save({.numbering = Numbering::Proposed, .proposed = proposed});
}

// Saves a new bill with a single line, and the amount stands in that line. The number is read in
// the same transaction that inserts it.
void addPayableLine(Database& database, int amount) {
  Transaction transaction(database);
  const QString number = Serial(database.from("billpay"), "帳單編號").next();
  Row bill = database.findOrBlank("billpay", {kPayableBill});
  // Must come before the insert, since the copied row still has the number of the bill it was
  // copied from.
  bill.set("帳單編號", number);
  database.insert(bill);
  database.insert("billpay1", {{"帳單編號", number}, {"項次", "01"}, {"轉帳匯款金額", amount}});
  transaction.commit();
}

void raisePrice(Database& database) {
  Draft draft(database, "pro", {"貨品編號"});
  draft.show(database.find("pro", {"P1"}));
  // The new price is reckoned from the row as it was read. If one save overwrote another, the
  // price would end lower than the number of saves.
  draft.row().set("單價", draft.row().number("單價") + 1);
  draft.save({});
}

void deleteCheck(Database& database) {
  // Opened with the view of its lines, as in issueCheck, so that erasing the check takes its lines
  // along.
  Draft draft(database, "chko", {"序號"}, "付票支出明細view");
  draft.show(database.from("chko").first());
  draft.erase();
}

void generatePay(Database& database, int month) {
  logerror errors;
  payroll::generateRun(database, {{{115, month}}}, payroll::readSlots(database), errors);
  requireNone(errors);
}

void transferPay(Database& database, int month) {
  logerror errors;
  payroll::transferSalaries(database, {{{115, month}}}, kToday, errors);
  requireNone(errors);
}

void generateSalesBills(Database& database, int month) {
  logerror errors;
  billing::generateBills(database, billing::sales(), {115, month}, errors);
  requireNone(errors);
}

void handOverPayables(Database& database) {
  constexpr auto kRoute = billing::Route::Remittance;
  // Hands over whatever lines wait for this route at the time of the call.
  billing::handOver(database, kRoute, billing::waitingLines(database, kRoute));
}

bool sendRemittances(Workstation& station, QChar drive) {
  Database& database = station.database();
  logerror errors;
  const RowSet unsent = bankops::unsentRemittances(database).all();
  return send(station, bankops::remittanceBatch(database, unsent, kToday, errors), drive, errors);
}

bool sendTransfers(Workstation& station, QChar drive) {
  Database& database = station.database();
  logerror errors;
  // Both dates of the terms are today, and the paying account is bank 01 from foundCompany.
  const bankops::TransferTerms terms{kToday, kToday, database.findOrBlank("bank", {"01"})};
  return send(station, bankops::transferBatch(bankops::unsentTransfers(database).all(), terms, errors), drive,
              errors);
}

bool sendNotes(Workstation& station, QChar drive) {
  Database& database = station.database();
  logerror errors;
  const RowSet unsent = notes::collectionCandidates(database, {}, notes::Batch::Ordinary);
  return send(station, notes::collectionBatch(database, unsent, kToday, errors), drive, errors);
}

// clang-format off
QByteArray statementLine() {
  // Amounts have 15 digits, two of them decimals, so 000000000010000 is 100 dollars. The check
  // appears as 0000001, without its letters AB.
  return test::cp950(kAccount + "1151226" "093000" "000001" "1234" "0" "DB" "000000000010000" "000000000990000" "+"
                     "0000001" "交換票據            \r\n");
}

QByteArray collectionLine() {
  // Dates have eight digits here, with the year 115 as 0115, unlike the seven of the statement
  // line.
  return test::cp950("01151220" "01151226" "01151226" "CD0000100" + kAccount + "000000000010000"
                     "000001許功蓋        " "1\r\n");
}
// clang-format on

QByteArray directoryLine(const char* branch) {
  // Converts before it pads, because the widths count bytes: 岱沐ＡＢ is 8 bytes and gets 12 spaces. A
  // longer text is not cut and would shift the fields behind it; a proper line has 162 bytes
  // before its end.
  const auto padded = [](const char* text, int width) { return test::cp950(text).leftJustified(width); };
  return "888" + padded(branch, 4) + padded("岱沐ＡＢ", 20) + padded("岱沐商業銀行", 40) +
         padded("台北市成功路 1 號", 80) + padded("02 25550100", 15) + "\r\n";
}

}  // namespace qorin::stress
