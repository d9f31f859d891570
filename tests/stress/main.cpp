#include <gmock/gmock.h>

#include "stress/harness.h"
#include "support/offscreen.h"

// The tests start this program again, with the part that each process is to play. Both have the
// application of the windows, without a display: the long jobs run under their progress window.
int main(int argc, char** argv) {
  const auto application = qorin::test::offscreenApplication(argc, argv);
  if (const auto played = qorin::stress::Part::playAsked(QCoreApplication::arguments())) return *played;
  testing::InitGoogleMock(&argc, argv);
  qorin::stress::figure(QString("seed %1").arg(qorin::stress::seed()));
  return RUN_ALL_TESTS();
}
