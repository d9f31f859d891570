// The long jobs under Windows, in the program's main window, each watched by answer_probe from a process
// of its own as Windows watches a window.
//
//   job_bench BOOKS-FOLDER [office|book]...
//
// Prints a line for each job once its screen has closed: JOB  N ms  longest answer M ms  hung H, the
// working set after the job and after its screen, and the longest pause of the event loop once a report's
// output dialog went.

#include <windows.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <map>

#include "jobs.h"
#include "shell/forms/application.h"
#include "shell/forms/look.h"

namespace qorin::bench {
namespace {

/// The probe of one job, from before its start until its end.
class Probe {
 public:
  Probe() : prefix_(QString("qorin-bench-%1").arg(++runs_)) {
    ready_ =
        CreateEventW(nullptr, TRUE, FALSE, reinterpret_cast<const wchar_t*>((prefix_ + "-ready").utf16()));
    stop_ = CreateEventW(nullptr, TRUE, FALSE, reinterpret_cast<const wchar_t*>((prefix_ + "-stop").utf16()));
    process_.start(QCoreApplication::applicationDirPath() + "/answer_probe.exe",
                   {QString::number(QCoreApplication::applicationPid()), prefix_});
    // The window answers the probe's first message meanwhile.
    QElapsedTimer waited;
    waited.start();
    while (WaitForSingleObject(ready_, 10) == WAIT_TIMEOUT) {
      QCoreApplication::processEvents();
      if (waited.elapsed() > 30'000) throw std::runtime_error("the probe found no window");
    }
  }
  ~Probe() {
    CloseHandle(ready_);
    CloseHandle(stop_);
  }

  /// What the probe prints: longest answer M ms hung N.
  QString stop() {
    SetEvent(stop_);
    while (!process_.waitForFinished(10)) QCoreApplication::processEvents();
    return QString::fromLocal8Bit(process_.readAllStandardOutput()).trimmed();
  }

 private:
  static inline int runs_ = 0;
  QString prefix_;
  HANDLE ready_;
  HANDLE stop_;
  QProcess process_;
};

}  // namespace
}  // namespace qorin::bench

int main(int argc, char** argv) {
  using namespace qorin;
  using namespace qorin::bench;
  // Qt's own file dialog, which the driver answers: the system's would wait for a person, and no job
  // runs inside it.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  Application application(argc, argv);
  look::apply(application);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    std::fputs("job_bench BOOKS-FOLDER [office|book]...\n", stderr);
    return 2;
  }
  for (const QString& asked : arguments.mid(2).isEmpty() ? QStringList{"office", "book"} : arguments.mid(2)) {
    const BookSize size = asked == "book" ? BookSize::Book : BookSize::Office;
    test::Desk desk;
    desk.window.setWindowState(Qt::WindowMaximized);
    std::map<QString, QString> timed;
    runJobs(
        desk, bookContainer(arguments[1], size), size,
        [&](const QString& job, const std::function<void()>& start) {
          Probe probe;
          QElapsedTimer clock;
          clock.start();
          start();
          const qint64 ms = clock.elapsed();
          const QString answer = probe.stop();
          timed[job] =
              QString("%1 %2 ms  %3").arg(QString(nameOf(size)) + '/' + job, -24).arg(ms, 7).arg(answer);
        },
        [&](const QString& job, const Aftermath& after) {
          const QString closing =
              after.closingPauseMs < 0
                  ? QString()
                  : QString("  closing pause %1 ms").arg(after.closingPauseMs);
          std::printf("%s  working set %lld MB, closed %lld MB%s\n", qPrintable(timed[job]),
                      after.memoryAfterJob >> 20, after.memoryAfterScreen >> 20, qPrintable(closing));
          std::fflush(stdout);
        });
  }
  return 0;
}
