#pragma once

#include <QApplication>

#include "platform/system/process.h"

namespace qorin {

namespace detail {
struct SettledProcess {
  SettledProcess() { settleProcess(); }
};
}  // namespace detail

/// The program's application: the process settled before anything else runs, and a failure that no screen
/// caught on its way out of an event ends here, where the program goes on, not in the middle of a job.
class Application : private detail::SettledProcess, public QApplication {
 public:
  Application(int& argc, char** argv);
  /// What the jobs' thread and the letting go hold is gone before Qt's own ends.
  ~Application() override;

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace qorin
