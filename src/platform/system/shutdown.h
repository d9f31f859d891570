#pragma once

#include <QString>
#include <vector>

namespace qorin {

/// While it lives, the system's shutdown and log-off wait. Windows names the program among those that
/// hold them off and shows the reason beside it; the user may still insist. Elsewhere the desktop's own
/// session manager asks the program, which then answers no (`isHeld`). Several may live at once: the
/// newest reason is shown. Made and ended on the thread of the windows.
class ShutdownHold {
 public:
  explicit ShutdownHold(const QString& reason);
  ~ShutdownHold();
  ShutdownHold(const ShutdownHold&) = delete;
  ShutdownHold& operator=(const ShutdownHold&) = delete;

  static bool isHeld() { return !holds_.empty(); }
  /// The reason that the system is given now; empty while nothing holds.
  static QString reason() { return holds_.empty() ? QString() : holds_.back()->reason_; }

 private:
  void show() const;

  QString reason_;
  void* window_;  // where Windows shows the reason
  // Newest last. A hold may end before a newer one, as a job's before a message that stands after it.
  static std::vector<ShutdownHold*> holds_;
};

}  // namespace qorin
