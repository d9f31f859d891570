#include <gmock/gmock.h>

#include <QCoreApplication>

#include "stress/harness.h"

// The tests start this program again, with the part that each process is to play.
int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (const auto played = qorin::stress::Part::playAsked(QCoreApplication::arguments())) return *played;
  testing::InitGoogleMock(&argc, argv);
  qorin::stress::figure(QString("seed %1").arg(qorin::stress::seed()));
  return RUN_ALL_TESTS();
}
