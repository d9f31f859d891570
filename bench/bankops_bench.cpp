/*
 * Times four bank jobs of 10,000 rows each against the writing floor of as many rows: two build a
 * batch and send it to drive A, two read a file from that drive and settle notes. Each benchmark
 * fills an office once, then hands measure() a step that undoes the last run and the job itself;
 * only the job is timed. The sending jobs go through measureDiskette(), which supplies that step.
 * After the last run, the errors and the table's rows decide whether the time is reported at all.
 */
#include "bankops/rules/remittancemedia.h"
#include "bankops/rules/returnfiles.h"
#include "bankops/rules/transfermedia.h"
#include "measure.h"

namespace qorin::bench {
namespace {

using namespace bankops;

constexpr int kRows = 10'000;
constexpr int kNotes = 200'000;
constexpr int kRuns = 15;
const QString kAccount = "00110123456";

/// Measures the job against the floor of its table; `prepare` undoes the run before.
void measure(benchmark::State& state, test::Office& office, const Name& table,
             const std::function<void()>& prepare, const std::function<void(logerror&)>& job) {
  double best = std::numeric_limits<double>::max();
  double floor = best;
  logerror errors;
  for (int run = 0; run < kRuns; ++run) {
    // Runs before every job, the first included, and outside secondsOf(), so undoing costs no
    // measured time.
    prepare();
    best = std::min(best, secondsOf([&] { job(errors); }));
    floor = std::min(floor, writingFloor(table, kRows));
  }
  // The errors gather over all 15 runs, so a message from an early one still fails the benchmark.
  // The count sees the table after the last run and must be exactly 10,000: rows left out, or a
  // second set on top of an earlier run's, are refused.
  if (errors.iserror() || office.db().from(table).where(field("交易號碼").isSet()).count() != kRows)
    return state.SkipWithError("the job did not handle every row");
  report(state, best, floor);
}

void measureDiskette(benchmark::State& state, test::Office& office, const Name& table,
                     const std::function<MediaBatch(const RowSet&, logerror&)>& build) {
  RowSet ticked;
  const auto listUnsent = [&] {
    // The empty condition resets every row, and only then is the list read, so build() gets rows
    // whose 交易號碼 is blank again. It also makes the count in measure() speak for the last run
    // alone.
    office.change(table, {}, {{"已存入磁片", false}, {"交易號碼", ""}});
    ticked = office.db().from(table).all();
  };
  measure(state, office, table, listUnsent, [&](logerror& errors) {
    // Building and sending are timed together; listing the rows is not.
    sendMedia(office.station, build(ticked, errors), u'A', errors);
  });
}

void Send10000Remittances(benchmark::State& state) {
  test::Office office;
  populate(office.db(), "rmts", kRows, [](Row& row, int number) {
    row.set(
        {{"匯款編號", padded(number)},
         {"收款人類別", "廠商"},
         {"收款人戶名", "大昌貿易股份有限公司"},
         {"付款行庫", "8810017"},
         {"收款人帳號", padded(number, 12)},
         {"匯款金額", number},
         {"手續費", 30},
         {"申請人", "晴天股份有限公司"},
         {"備註", "12月貨款"}});
  });
  measureDiskette(state, office, "rmts", [&](const RowSet& ticked, logerror& errors) {
    return remittanceBatch(office.db(), ticked, office.station.today(), errors);
  });
}
MEASURED(Send10000Remittances);

void Send10000Transfers(benchmark::State& state) {
  test::Office office;
  const TransferTerms terms{
      office.station.today(), office.station.today(),
      office.add("bank", {{"編號", "01"}, {"行庫代號", "8880010"}, {"存款帳號", kAccount}})};
  populate(office.db(), "medias", kRows, [&](Row& row, int number) {
    row.set(
        {{"轉帳編號", padded(number)},
         {"轉帳人類別", "員工"},
         {"轉帳戶名", "許功蓋"},
         {"轉帳帳號", kAccount},
         {"統一編號", "A123456789"},
         {"交易金額", number},
         {"摘要", "薪資"},
         {"交易別", "入帳"}});
  });
  measureDiskette(state, office, "medias", [&](const RowSet& ticked, logerror& errors) {
    return transferBatch(ticked, terms, errors);
  });
}
MEASURED(Send10000Transfers);

/// The lines settle every second one of the newest notes; all notes are open.
QString settledNote(int line) { return padded(kNotes - 2 * (kRows - line), 7); }

void putLines(test::Office& office, const QString& path, const std::function<QString(int)>& line) {
  QString text;
  for (int number = 1; number <= kRows; ++number) text += line(number) + "\r\n";
  office.station.drives().write(path, test::cp950(text));
}

void addNotes(test::Office& office, const Name& table) {
  populate(office.db(), table, kNotes, [](Row& note, int number) {
    // The lines of both imports name a note by the seven digits after AB and give its 1,500 as
    // 150000, the last two digits being decimals.
    note.set({{"序號", padded(number)},
              {"票據號碼", "AB" + padded(number, 7)},
              {"付款行庫", "01"},
              {"票據金額", 1500}});
  });
}

void Import10000StatementLinesAgainst200000Checks(benchmark::State& state) {
  test::Office office;
  office.add("bank", {{"編號", "01"}, {"存款帳號", kAccount}});
  addNotes(office, "chko");
  putLines(office, "A:\\usrdk.", [](int line) {
    return kAccount + "1151224090000" + padded(line) + "14010DB000000000150000000000009900000+" +
           settledNote(line) + "交換票據";
  });
  measure(
      state, office, "cnl",
      [&] {
        // Only the notes are put back. The rows of cnl are not touched here, yet measure() asks
        // for exactly 10,000 of them at the end.
        office.change("chko", field("已兌現").isSet(), {{"已兌現", false}});
      },
      [&](logerror& errors) { importStatement(office.station, u'A', errors); });
}
MEASURED(Import10000StatementLinesAgainst200000Checks);

void Import10000ResultsAgainst200000Notes(benchmark::State& state) {
  test::Office office;
  addNotes(office, "chki");
  putLines(office, "A:\\trf9.dat", [](int line) {
    return "011512010115122201151222AB" + settledNote(line) + kAccount + "000000000150000" +
           padded(line).leftJustified(20) + u'1';
  });
  measure(
      state, office, "trcnl",
      [&] {
        // The date is emptied along with the mark, so that the next run finds the notes as
        // addNotes() left them.
        office.change("chki", field("已兌現").isSet(), {{"已兌現", false}, {"兌現日期", Date()}});
      },
      [&](logerror& errors) { importCollectionResults(office.station, u'A', errors); });
}
MEASURED(Import10000ResultsAgainst200000Notes);

}  // namespace
}  // namespace qorin::bench
