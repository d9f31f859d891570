/*
 * Times two jobs over a table of 1,500,000 goods, rebuilding and packing, each run behind a
 * progress window. Both go through measureJob, which also reports the longest pause of the event
 * loop.
 */
#include "measure.h"
#include "shell/forms/frmbar.h"
#include "shell/forms/messages.h"
#include "shell/rules/upgrade.h"
#include "support/pauses.h"

namespace qorin::bench {
namespace {

constexpr int kGoods = 1'500'000;

void addGoods(Database& database) {
  populate(database, "pro", kGoods, [](Row& goods, int number) {
    // Seven digits, since the highest number does not fit the default width of six.
    goods.set({{"貨品編號", padded(number, 7)},
               {"品名規格", "不鏽鋼螺絲 M" + QString::number(number)},
               {"單價", number % 1'000}});
  });
}

/// A long job as the program runs it, behind its progress window, with the longest pause of the
/// event loop beside its time.
void measureJob(benchmark::State& state, const std::function<void(Workstation&, Progress&)>& job) {
  test::Office office;
  addGoods(office.db());
  qint64 pause = 0;
  const double seconds = secondsOf([&] {
    // The watch is set up before the progress window, so a pause while that window opens can count
    // too. It is read before it goes out of scope, into a variable that outlives the timed work.
    const test::LongestPause pauses;
    frmbar progress;
    progress.run([&] { job(office.station, progress); });
    pause = pauses.longest();
  });
  report(state, seconds, writingFloor("pro", kGoods));
  state.counters["pause_ms"] = double(pause);
}

void Rebuild1500000Goods(benchmark::State& state) {
  measureJob(state, [](Workstation& station, Progress& progress) {
    Upgrade(station, "qorin", progress).dbreindex();
  });
}
MEASURED(Rebuild1500000Goods);

void Pack1500000Goods(benchmark::State& state) {
  measureJob(state, [](Workstation& station, Progress& progress) { dbpack(station, progress); });
}
MEASURED(Pack1500000Goods);

}  // namespace
}  // namespace qorin::bench
