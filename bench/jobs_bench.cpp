// The long jobs as a user starts them, each with the longest pause of the event loop meanwhile, the
// program's resident memory after it and after its screen has closed, and the longest pause once a
// report's output dialog went.

#include <QElapsedTimer>

#include "jobs.h"
#include "measure.h"
#include "support/pauses.h"

namespace qorin::bench {
namespace {

struct Figure {
  double seconds = 0;
  qint64 pauseMs = 0;
  Aftermath after;
};

/// Where the books are kept between runs: QORIN_BENCH_BOOKS, or beside the benchmarks.
QString booksFolder() {
  const QString named = qEnvironmentVariable("QORIN_BENCH_BOOKS");
  return named.isEmpty() ? QCoreApplication::applicationDirPath() + "/bench-books" : named;
}

/// Every job of one size, run once in one program window in their order, since each leaves the book as a
/// user would find it for the next.
const std::map<QString, Figure>& figuresOf(BookSize size) {
  static std::map<BookSize, std::map<QString, Figure>> all;
  const auto [figures, fresh] = all.try_emplace(size);
  if (fresh) {
    const QString container = bookContainer(booksFolder(), size);
    test::Desk desk;
    runJobs(
        desk, container, size,
        [&](const QString& job, const std::function<void()>& start) {
          const test::LongestPause pauses;
          QElapsedTimer clock;
          clock.start();
          start();
          figures->second[job] = {clock.nsecsElapsed() / 1e9, pauses.longest()};
        },
        [&](const QString& job, const Aftermath& after) { figures->second[job].after = after; });
  }
  return figures->second;
}

const bool registered = [] {
  for (const BookSize size : {BookSize::Office, BookSize::Book}) {
    for (const QString& job : jobNames()) {
      const std::string name = "Job/" + std::string(nameOf(size)) + '/' + job.toStdString();
      benchmark::RegisterBenchmark(
          name.c_str(),
          [size, job](benchmark::State& state) {
            const auto& figures = figuresOf(size);
            const auto figure = figures.find(job);
            if (figure == figures.end()) return state.SkipWithError("the job did not start");
            while (state.KeepRunning()) state.SetIterationTime(figure->second.seconds);
            const Figure& figured = figure->second;
            state.counters["pause_ms"] = double(figured.pauseMs);
            state.counters["close_ms"] = double(figured.after.closingPauseMs);
            state.counters["rss_job_MB"] = double(figured.after.memoryAfterJob >> 20);
            state.counters["rss_closed_MB"] = double(figured.after.memoryAfterScreen >> 20);
          })
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace qorin::bench
