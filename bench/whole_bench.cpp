// The whole program on a large database: starting, every screen, and memory.

#include <malloc.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTabBar>
#include <QThread>

#include "largebook.h"
#include "measure.h"
#include "platform/files/file.h"
#include "support/driver.h"

namespace qorin::bench {
namespace {

// As a divisor this exceeds the large book's 200,000 notes or vouchers, so fillLargeBook comes
// down to its minimum of one row of each.
constexpr int kOneRowOfEach = 1'000'000;

/// The main container of the large book, made once.
const QString& largeContainer() {
  // Both variables are static: the book is filled and copied at the first call, and the folder
  // stays until the program ends, so the returned path remains good for later calls.
  static const QTemporaryDir folder;
  static const QString path = [] {
    test::Office office;
    fillLargeBook(office.db());
    office.db().copyTo(folder.filePath("qorin.dbc"));
    return folder.filePath("qorin.dbc");
  }();
  return path;
}

void useLargeBook(test::Office& office) {
  // The station is closed while its container is exchanged and opened again on the new one. The
  // old file has to go first, because QFile::copy does not overwrite.
  office.station.close();
  eraseFile(office.station.containerPath("qorin"));
  QFile::copy(largeContainer(), office.station.containerPath("qorin"));
  office.station.open();
  // Written out now, so that the first save does not wait for the copy.
  office.change("cfg", {}, {{"手續費", 31}});
}

double residentMiB(qint64 process) {
  const QByteArray status = readFile(QString("/proc/%1/status").arg(process));
  // The system gives the figure in kB, so the text between the label and the k is divided by 1024:
  // 204800 becomes 200 MiB.
  return status.mid(status.indexOf("VmRSS:") + 6, 12).split('k').first().trimmed().toDouble() / 1024;
}

struct Start {
  // Starts far above any real time, so that the first run's figure replaces it.
  double seconds = 1e9;
  double mebibytes = 0;
};

/// Until the program first waits for the user: from then on it uses no processor time.
Start timeStart(const QString& program, const QString& folder) {
  constexpr int kQuietMs = 200;
  Start best;
  for (int run = 0; run < 9; ++run) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Where there is a display, the platform override is dropped, so that Qt chooses the platform
    // for the started program itself.
    if (environment.contains("DISPLAY")) environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    process.start(outsideProgram(program), {});
    QByteArray used;
    qint64 lastBusy = 0;
    // Polls about once a millisecond and ends 200 ms after the last change in the process's
    // scheduling figures. The result is the time of that last change, not of the loop's end: a
    // program last busy at 350 ms is watched until about 550 ms and counts as 0.35 s.
    while (clock.nsecsElapsed() - lastBusy < kQuietMs * 1'000'000LL) {
      QThread::msleep(1);
      const QByteArray now = readFile(QString("/proc/%1/schedstat").arg(process.processId()));
      if (std::exchange(used, now) != now) lastBusy = clock.nsecsElapsed();
    }
    // The time is the shortest of the runs so far, the memory that of the latest run. The memory
    // has to be read before the kill, since the process's entry under /proc goes with it.
    best = {std::min(best.seconds, double(lastBusy) / 1e9), residentMiB(process.processId())};
    process.kill();
    process.waitForFinished();
  }
  return best;
}

Start timeOwnStart(bool large) {
  test::Office office;
  if (large) useLargeBook(office);
  return timeStart("qorin", office.station.folder().path());
}

void StartAgainstBareWindow(benchmark::State& state) {
  const Start own = timeOwnStart(true);
  const Start bare = timeStart("bare_window", ".");
  report(state, own.seconds, bare.seconds);
  state.counters["MiB"] = own.mebibytes;
  state.counters["floor_MiB"] = bare.mebibytes;
}
MEASURED(StartAgainstBareWindow);

void StartAgainstEmptyDatabase(benchmark::State& state) {
  report(state, timeOwnStart(true).seconds, timeOwnStart(false).seconds);
}
MEASURED(StartAgainstEmptyDatabase);

QStringList screensOfTheMenu() {
  QStringList names;
  for (const MenuPad& pad : editions().front().pads) {
    for (const MenuBar& bar : pad.bars) names << bar.opens;
  }
  // These names are taken out wherever they occur, so that neither the timings nor the memory
  // figure try to open them as screens.
  for (const char* routine : {"", "logout", "dbfpack", "dbfreindex", "loadbank"}) names.removeAll(routine);
  return names;
}

/// Seconds by screen and deed.
using Timings = std::map<std::pair<QString, QString>, double>;

Timings timeScreens(test::Desk& desk) {
  Timings best;
  for (const QString& screen : screensOfTheMenu()) {
    // Messages that the work leaves open are answered after the clock has stopped: they add
    // nothing to the figure and do not stand in the way of the next deed.
    const auto time = [&](const QString& deed, const std::function<void()>& work) {
      const double seconds = secondsOf(work);
      // On the first run try_emplace stores the time; on later runs it leaves the stored one in
      // place, and the minimum then lowers it if the new run was faster.
      double& kept = best.try_emplace({screen, deed}, seconds).first->second;
      kept = std::min(kept, seconds);
      while (desk.ui.hasMessage()) desk.ui.key(Qt::Key_Return);
    };
    for (int run = 0; run < 3; ++run) {
      time("open", [&] { desk.open(screen); });
      // A screen without 末筆 is timed for opening only, so it has no entries for move or save.
      if (desk.ui.has("末筆")) {
        time("move", [&] { desk.ui.alt('L'); });
        time("save", [&] { desk.ui.alt('S'); });
      }
      desk.ui.closeAll();
    }
  }
  return best;
}

/// Each deed's slowest screen on the large book, beside the same screen with one row of each.
void SlowestScreenTo(benchmark::State& state, const QString& deed) {
  // Static, so that the three benchmarks below share one pass over both books; whichever runs
  // first waits for it, outside its reported time.
  static const auto [large, small] = [] {
    const auto timeWith = [](const std::function<void(test::Desk&)>& fill) {
      test::Desk desk;
      fill(desk);
      return timeScreens(desk);
    };
    return std::pair(
        timeWith(useLargeBook), timeWith([](test::Desk& desk) { fillLargeBook(desk.db(), kOneRowOfEach); }));
  }();
  // Entries of other deeds count as 0, so the maximum falls on the wanted deed. Its key is then
  // looked up in the small book's timings, where at throws if that screen and deed were not timed.
  const auto slowest = std::ranges::max_element(
      large, {}, [&](const auto& each) { return each.first.second == deed ? each.second : 0; });
  state.SetLabel(slowest->first.first.toStdString());
  report(state, slowest->second, small.at(slowest->first));
}
void SlowestScreenToOpen(benchmark::State& state) { SlowestScreenTo(state, "open"); }
void SlowestScreenToMove(benchmark::State& state) { SlowestScreenTo(state, "move"); }
void SlowestScreenToSave(benchmark::State& state) { SlowestScreenTo(state, "save"); }
MEASURED(SlowestScreenToOpen);
MEASURED(SlowestScreenToMove);
MEASURED(SlowestScreenToSave);

// The figure is this process's, so scripts/bench runs it in one of its own.
void MemoryWithEveryScreenOpen(benchmark::State& state) {
  test::Desk desk;
  useLargeBook(desk);
  // Hands freed heap memory back to the system, so that what loading the book left behind weighs
  // less in the resident figure.
  malloc_trim(0);
  const double seconds = secondsOf([&] {
    // Unlike in timeScreens, nothing closes the screens between rounds, since they are to be in
    // memory together.
    for (const QString& screen : screensOfTheMenu()) {
      desk.open(screen);
      if (!desk.ui.has("末筆")) {
        // A modal window would keep input from the screens opened after it, so it is dismissed.
        if (QApplication::activeModalWidget()) desk.ui.key(Qt::Key_Escape);
        continue;
      }
      const auto* pages = desk.ui.front()->findChild<QTabBar*>();
      // Goes to the screen's last page before moving to the last record, so that more than the
      // page shown at first is in use.
      desk.ui.page(pages->tabText(pages->count() - 1));
      while (desk.ui.hasMessage()) desk.ui.key(Qt::Key_Return);
      desk.ui.alt('L');
      while (desk.ui.hasMessage()) desk.ui.key(Qt::Key_Escape);
    }
  });
  while (state.KeepRunning()) state.SetIterationTime(seconds);
  // Read while the desk still exists, so its open screens are part of the figure.
  state.counters["MiB"] = residentMiB(QCoreApplication::applicationPid());
}
MEASURED(MemoryWithEveryScreenOpen);

}  // namespace
}  // namespace qorin::bench
