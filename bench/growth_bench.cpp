// Each batch job on the large book, beside the same job on a tenth of it.

#include "bankops/rules/remittancemedia.h"
#include "bankops/rules/returnfiles.h"
#include "bankops/rules/transfermedia.h"
#include "largebook.h"
#include "masterdata/rules/masters.h"
#include "measure.h"
#include "payroll/rules/certificates.h"
#include "payroll/rules/payruns.h"
#include "payroll/rules/salarytransfer.h"

namespace qorin::bench {
namespace {

using Seconds = std::map<std::string, double>;

// Both files name notes 1 to `lines`, which the book holds at either size, and contain only ASCII,
// so Latin-1 loses nothing.
void putReturnFiles(const Drives& drives, int lines) {
  QString statement;
  QString results;
  for (int n = 1; n <= lines; ++n) {
    statement += "001000000411151224090000" + padded(n) + "14010DB000000000150000000000009900000+" +
                 padded(n, 7) + "\r\n";
    results += "011512010115122201151222AB" + padded(n, 7) + "00100000041" + padded(n * 100, 15) +
               padded(n).leftJustified(20) + "1\r\n";
  }
  drives.write("A:\\usrdk.", statement.toLatin1());
  drives.write("A:\\trf9.dat", results.toLatin1());
}

// Builds a new office at each call, since the jobs change the book they run on. The batches shrink
// with it: 10,000 rows at divisor 1, 1,000 at 10.
Seconds timeJobs(int divisor) {
  test::Office office;
  Database& db = office.db();
  fillLargeBook(db, divisor);
  const int batch = 10'000 / divisor;
  // The book marks its notes below 99,000 as cashed, among them those that the return files name,
  // so all are reopened first.
  office.change("chki", {}, {{"已兌現", false}});
  office.change("chko", {}, {{"已兌現", false}});
  office.change("cus", {}, {{"郵遞區號", "104"}});
  putReturnFiles(office.station.drives(), batch);
  const Date today = office.station.today();
  // The first month after the book's payroll, whose 180,000 / 5,000 = 36 months run from 113/1 to
  // 115/12.
  const payroll::PayRun run{{116, 1}};
  const bankops::TransferTerms terms{today, today, *db.from("bank").first()};

  logerror errors;
  Seconds seconds;
  const auto time = [&](const char* job, const std::function<void()>& work) {
    seconds[job] = secondsOf(work);
    // The jobs share one log, so it is looked at after each; an error ends the whole pass and none
    // of its times are returned.
    if (errors.iserror()) throw Refusal(errors.messages().first());
  };
  const auto send = [&](const MediaBatch& built) { sendMedia(office.station, built, u'A', errors); };
  time("PartnerIndex", [&] { masterdata::rebuildPartners(db, masterdata::PartnerIndex::Customers); });
  time(
      "Remittances", [&] { send(bankops::remittanceBatch(db, db.from("rmts").head(batch), today, errors)); });
  time("Transfers", [&] { send(bankops::transferBatch(db.from("medias").head(batch), terms, errors)); });
  time("Statement", [&] { bankops::importStatement(office.station, u'A', errors); });
  time("Results", [&] { bankops::importCollectionResults(office.station, u'A', errors); });
  time("PayRun", [&] { payroll::generateRun(db, {run}, payroll::readSlots(db), errors); });
  // Works on the month that PayRun has just generated, so it must come after it.
  time("SalaryTransfer", [&] { payroll::transferSalaries(db, {run}, today, errors); });
  time("Certificates", [&] { payroll::buildCertificates(db, {115, "01"}, errors); });
  return seconds;
}

Seconds bestOfThree(int divisor) {
  Seconds best = timeJobs(divisor);
  for (int run = 1; run < 3; ++run) {
    // Each job keeps its own fastest time, so the figures of one size may come from different
    // passes.
    for (const auto& [job, seconds] : timeJobs(divisor)) best[job] = std::min(best[job], seconds);
  }
  return best;
}

// The first benchmark to run pays for both sizes, three passes each, and the statics serve the
// rest. at() throws for a job that timeJobs() does not know.
void TenfoldAgainstOnefold(benchmark::State& state, const std::string& job) {
  static const Seconds large = bestOfThree(1);
  static const Seconds tenth = bestOfThree(10);
  report(state, large.at(job), tenth.at(job));
}

// The name serves as the benchmark's suffix and, turned into a string, as the key into Seconds, so
// it must be spelled as in timeJobs().
#define MEASURED_GROWTH(job)                          \
  BENCHMARK_CAPTURE(TenfoldAgainstOnefold, job, #job) \
      ->Iterations(1)                                 \
      ->UseManualTime()                               \
      ->Unit(benchmark::kMillisecond)
MEASURED_GROWTH(PartnerIndex);
MEASURED_GROWTH(Remittances);
MEASURED_GROWTH(Transfers);
MEASURED_GROWTH(Statement);
MEASURED_GROWTH(Results);
MEASURED_GROWTH(PayRun);
MEASURED_GROWTH(SalaryTransfer);
MEASURED_GROWTH(Certificates);

}  // namespace
}  // namespace qorin::bench
