#include "shell/forms/application.h"

#include "platform/system/lettinggo.h"
#include "shell/forms/jobrunner.h"

namespace qorin {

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
