/*
 * Starts the printing program and later collects its result. While waiting, it polls behind a
 * notice until the result file exists, the process ends or the patience runs out.
 */
#include "notes/screens/checkprinter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include "schema/chkprint.h"
#include "shell/forms/messages.h"

namespace qorin::notes {
namespace {

constexpr int kLookEveryMs = 50;

}  // namespace

void CheckPrinter::start(const QString& argument) {
  // The application owns the process, which deletes itself when it ends, and the QPointer then
  // becomes null. errorOccurred is connected too, because a program that fails to start never
  // emits finished.
  process_ = new QProcess(qApp);
  QObject::connect(process_, &QProcess::finished, process_, &QObject::deleteLater);
  QObject::connect(process_, &QProcess::errorOccurred, process_, &QObject::deleteLater);
  process_->start(setup_.program, {argument});
}

// A result file ends the work even while the process is still running.
bool CheckPrinter::isAtWork() const {
  return process_ && process_->state() != QProcess::NotRunning &&
         !drives_.exists(schema::chkprint::kResultFile);
}

PrintResult CheckPrinter::await() {
  if (isAtWork()) {
    Placard notice;
    notice.layout()->addWidget(new QLabel("支票列印中，請稍候…"));
    const QDeadlineTimer deadline(setup_.patience);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &notice, [&] {
      if (!isAtWork() || deadline.hasExpired()) notice.accept();
    });
    look.start(kLookEveryMs);
    notice.exec();
  }
  // Tested again because the result may have come just before the deadline; such a program is left
  // to end by itself.
  if (isAtWork()) {
    process_->kill();
    process_->waitForFinished();
  }
  return printResult(drives_);
}

}  // namespace qorin::notes
