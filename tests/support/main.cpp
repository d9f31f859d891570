/*
 * Runs the GoogleMock tests with the offscreen Qt application alive throughout.
 */
#include <gmock/gmock.h>

#include "support/offscreen.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const auto application = qorin::test::offscreenApplication(argc, argv);
  return RUN_ALL_TESTS();
}
