#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace qorin::test {

/// The longest time, while it lives, between two turns of the event loop: a timer that nothing holds
/// back ticks every few milliseconds whenever the loop turns.
class LongestPause {
 public:
  LongestPause();
  /// In milliseconds, up to now.
  qint64 longest() const;

 private:
  QTimer ticks_;
  QElapsedTimer sinceTick_;
  qint64 longest_ = 0;
};

}  // namespace qorin::test
