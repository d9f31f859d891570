#pragma once

#include "shell/forms/application.h"
#include "shell/forms/look.h"

namespace qorin::test {

/// The application without a display, on the smallest screen that the program must fit.
inline std::unique_ptr<QApplication> offscreenApplication(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QORIN_TEST_SOURCES "/support/screen.json");
  qputenv("QT_LOGGING_RULES", "default.warning=false;qt.qpa.*=false");
  auto application = std::make_unique<Application>(argc, argv);
  look::apply(*application);
  return application;
}

}  // namespace qorin::test
