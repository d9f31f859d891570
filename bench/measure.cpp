/*
 * Holds the timers and the reporting that the benchmarks share, and the entry point. A benchmark
 * times its own work, and report hands the finished figure to the library as manual time, with the
 * comparison figure as counters. The entry point either carries out one of two commands that
 * prepare books for use elsewhere or runs the registered benchmarks.
 */
#include "measure.h"

#include <chrono>

#include "jobs.h"
#include "largebook.h"
#include "support/offscreen.h"

namespace qorin::bench {

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double bestSecondsOf(int runs, const std::function<void()>& work) {
  // The first run happens whatever the count, so 0 runs still give one measurement.
  double best = secondsOf(work);
  while (--runs > 0) best = std::min(best, secondsOf(work));
  return best;
}

double writingFloor(const Name& table, int count) {
  const QTemporaryDir folder;
  const Catalog catalog = {schema::table(table)};
  Database::create(folder.filePath("floor.dbc"), catalog);
  Database database(folder.filePath("floor.dbc"), catalog);
  RowSet rows(catalog.front());
  for (int number = 1; number <= count; ++number) {
    Row& row = rows.append();
    for (const Field& each : rows.table().fields()) {
      if (each.type == FieldType::Text) row.set(each.name, padded(number));
    }
  }
  // Creating the database and filling the rows stay outside the timing, which covers the insert
  // and the commit.
  return secondsOf([&] {
    Transaction transaction(database);
    database.insertAll(table, rows);
    transaction.commit();
  });
}

void report(benchmark::State& state, double seconds, double floorSeconds) {
  while (state.KeepRunning()) state.SetIterationTime(seconds);
  // A job of 0.5 s beside a floor of 0.25 s gives a floor_ms of 250 and an x_floor of 2.
  state.counters["floor_ms"] = floorSeconds * 1000;
  state.counters["x_floor"] = seconds / floorSeconds;
}

}  // namespace qorin::bench

int main(int argc, char** argv) {
  // The library takes its own flags out of the arguments, so the tests of argc below see only the
  // rest.
  benchmark::Initialize(&argc, argv);
  const auto application = qorin::test::offscreenApplication(argc, argv);
  if (argc == 3 && QByteArrayView(argv[1]) == "--large-office")
    return qorin::bench::layOutLargeOffice(argv[2]);
  // The containers of the jobs' books, for another system's run.
  if (argc == 3 && QByteArrayView(argv[1]) == "--books") {
    for (const auto size : {qorin::bench::BookSize::Office, qorin::bench::BookSize::Book})
      qorin::bench::bookContainer(argv[2], size);
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
}
