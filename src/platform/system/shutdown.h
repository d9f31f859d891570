#pragma once

#include <QString>

namespace qorin {

/// While it lives, the system's shutdown and log-off wait. Windows names the program among those that
/// hold them off and shows the reason beside it; the user may still insist. Elsewhere the desktop's own
/// session manager asks the program, which then answers no (`isHeld`). One may live inside another:
/// the innermost reason is shown. Made and ended on the thread of the windows.
class ShutdownHold {
 public:
  explicit ShutdownHold(const QString& reason);
  ~ShutdownHold();
  ShutdownHold(const ShutdownHold&) = delete;
  ShutdownHold& operator=(const ShutdownHold&) = delete;

  static bool isHeld() { return innermost_ != nullptr; }
  /// The reason that the system is given now; empty while nothing holds.
  static QString reason() { return innermost_ ? innermost_->reason_ : QString(); }

 private:
  void show() const;

  QString reason_;
  ShutdownHold* outer_;
  void* window_;  // where Windows shows the reason
  static ShutdownHold* innermost_;
};

}  // namespace qorin
