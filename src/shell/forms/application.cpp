/*
 * Turns an exception that escapes an event handler into a failure message, since Qt does not
 * support exceptions passing through its event loop, and ends the jobs before waiting for what was
 * let go.
 */
#include "shell/forms/application.h"

#include "platform/system/lettinggo.h"
#include "platform/system/popups.h"
#include "shell/forms/jobrunner.h"

namespace qorin {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { ownPopupsWhileTheyShow(); }

Application::~Application() {
  endJobs();
  waitUntilLetGo();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showFailure(std::current_exception());
    return false;
  }
}

}  // namespace qorin
