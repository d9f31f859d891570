/*
 * Sets up the workstation, printers and main window over the current directory, then runs the
 * event loop unless start-up failed or the user has already left.
 */
#include <QScreen>

#include "app/program.h"
#include "app/screens.h"
#include "shell/forms/application.h"
#include "shell/forms/look.h"

int main(int argc, char** argv) {
  using namespace qorin;
  Application application(argc, argv);
  look::apply(application);

  Workstation station(QDir::currentPath(), Drives::ofUser(), Preferences::ofUser());
  Printers printers;
  MainWindow window(station, printers, allScreens());
  window.resize(window.screen()->availableSize());
  bool left = false;
  window.onLeft = [&left] {
    left = true;
    QApplication::exit();
  };
  if (!startProgram(window)) return EXIT_FAILURE;
  // QApplication::exit() has no effect before exec() has begun, so `left` remembers a user who
  // leaves during start-up.
  return left ? EXIT_SUCCESS : QApplication::exec();
}
