/*
 * Times bulk work on partner and bank records: loading a branch directory, building the partner
 * index, changing a customer's code and opening two pickers. Each benchmark fills a fresh office
 * or desk, does its preparation untimed and passes only the wanted step to the timer. Beside the
 * time goes a comparison figure: the cost of writing rows or, for the pickers, the same steps over
 * fewer records.
 */
#include "masterdata/rules/directoryload.h"
#include "masterdata/rules/masters.h"
#include "masterdata/rules/partners.h"
#include "masterdata/screens/交易對象挑選.h"
#include "masterdata/screens/全國銀行挑選.h"
#include "measure.h"
#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "schema/firstrows.h"
#include "support/driver.h"

namespace qorin::bench {
namespace {

using namespace masterdata;

void addCustomers(Database& database, int count) {
  populate(database, "cus", count, [](Row& customer, int number) {
    customer.set(
        {{"客戶編號", padded(number)},
         {"公司全銜", "晨星文具有限公司" + QString::number(number)},
         {"付款行庫", "8880010"},
         {"付款帳號", padded(number, 11)},
         {"公司地址", "台北市中山區晨光路 120 號"}});
  });
}

void writeDirectoryFile(Workstation& station, int branches) {
  RowSet records = schema::sampleDirectory();
  // Each bank takes 100 branches in a row: number 4,999 becomes branch 4999 of bank 049. They
  // follow the sample records, so the file holds more than the count asked for.
  for (int number = 0; number < branches; ++number) {
    records.append(
        {{"bank", padded(number / 100, 3)},
         {"branch", padded(number, 4)},
         {"shortname", "松濤銀行晨光分行"},
         {"title", "松濤商業銀行晨光分行"},
         {"addr", "台北市中山區晨光路 120 號"},
         {"tel", "02 25550100"}});
  }
  writeFile(station.folder().filePath("bif.txt"), fixedwidth::write(records));
}

void Load5000Branches(benchmark::State& state) {
  test::Office office;
  writeDirectoryFile(office.station, 5'000);
  logerror errors;
  // The second and third runs load the same file into an office that has already loaded it, and
  // the fastest of the three counts.
  report(state, bestSecondsOf(3, [&] { loadDirectory(office.station, "bif.txt", errors); }),
         writingFloor("bankall1", 5'000));
}
MEASURED(Load5000Branches);

void Index10000Customers(benchmark::State& state) {
  test::Office office;
  addCustomers(office.db(), 10'000);
  report(state, secondsOf([&] { rebuildPartners(office.db(), PartnerIndex::Customers); }),
         writingFloor("ctrl", 10'000));
}
MEASURED(Index10000Customers);

void Reindex10000ChangedCustomers(benchmark::State& state) {
  test::Office office;
  addCustomers(office.db(), 10'000);
  // The first build stays outside the timing, so the timed call meets an index built before the
  // customers changed.
  rebuildPartners(office.db(), PartnerIndex::Customers);
  office.change("cus", {}, {{"郵遞區號", "104"}});
  report(state, secondsOf([&] { rebuildPartners(office.db(), PartnerIndex::Customers); }),
         writingFloor("ctrl", 10'000));
}
MEASURED(Reindex10000ChangedCustomers);

/// One of 100 customers, over 100,000 vouchers and as many notes.
void ChangeACodeIn200000Rows(benchmark::State& state) {
  test::Office office;
  addCustomers(office.db(), 100);
  rebuildPartners(office.db(), PartnerIndex::Customers);
  populate(office.db(), "out", 100'000, [](Row& voucher, int number) {
    // The codes go round from 1 to 100: numbers 6, 106, 206 and so on get 000007, so the code
    // changed below stands in 1,000 vouchers and 1,000 notes. That is where the floor's 2,000 rows
    // come from.
    voucher.set({{"出貨單號", padded(number, 8)}, {"客戶編號", padded(1 + number % 100)}});
  });
  populate(office.db(), "chki", 100'000, [](Row& note, int number) {
    note.set({{"序號", padded(number)}, {"付票人類別", "客戶"}, {"付票人代號", padded(1 + number % 100)}});
  });
  report(state, secondsOf([&] { changePartnerCode(office.db(), "客戶", padded(7), "NEW"); }),
         writingFloor("chki", 2'000));
}
MEASURED(ChangeACodeIn200000Rows);

double picking(int partners, int branches) {
  test::Desk desk;
  addCustomers(desk.db(), partners);
  rebuildPartners(desk.db(), PartnerIndex::Customers);
  writeDirectoryFile(desk.station, branches);
  logerror errors;
  loadDirectory(desk.station, "bif.txt", errors);
  Context context{desk.station, desk.window, desk.printers};
  return bestSecondsOf(3, [&] {
    desk.ui.run([&] { 交易對象挑選(context, "客戶", padded(partners / 2), 0).pick(); });
    // Escape is sent inside the timed work, so each figure covers both pickers from opening to
    // dismissal.
    desk.ui.key(Qt::Key_Escape);
    desk.ui.run([&] { 全國銀行挑選(context, {}).pick(); });
    desk.ui.key(Qt::Key_Escape);
  });
}

void OpenPickersOver20000PartnersAgainst200(benchmark::State& state) {
  // The second figure is no writing floor here: x_floor tells how many times longer the pickers
  // take over the large lists than over 200 of each.
  report(state, picking(20'000, 5'000), picking(200, 200));
}
MEASURED(OpenPickersOver20000PartnersAgainst200);

}  // namespace
}  // namespace qorin::bench
