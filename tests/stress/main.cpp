#include <gmock/gmock.h>

#include <QCoreApplication>

#include "stress/harness.h"

// No windows and no threads, so that a test may fork.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const QCoreApplication application(argc, argv);
  qorin::stress::figure(QString("seed %1").arg(qorin::stress::seed()));
  return RUN_ALL_TESTS();
}
