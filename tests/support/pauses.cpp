/*
 * Times the gaps between timer ticks and keeps the longest.
 */
#include "support/pauses.h"

namespace qorin::test {

LongestPause::LongestPause() {
  ticks_.setTimerType(Qt::PreciseTimer);
  QObject::connect(
      &ticks_, &QTimer::timeout, [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
  sinceTick_.start();
  ticks_.start(5);
}

// Includes the gap still open, which no tick has recorded.
qint64 LongestPause::longest() const { return std::max(longest_, sinceTick_.elapsed()); }

}  // namespace qorin::test
