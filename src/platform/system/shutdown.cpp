#include "platform/system/shutdown.h"

#include <algorithm>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#endif

namespace qorin {

std::vector<ShutdownHold*> ShutdownHold::holds_;

#ifdef Q_OS_WIN
namespace {

/// Windows asks each of the program's windows before it ends the session, and one no holds it off.
/// Qt's own answer, which asks the program, is never reached while a job holds.
class SaysNo : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
    if (type != "windows_generic_MSG" || static_cast<MSG*>(message)->message != WM_QUERYENDSESSION)
      return false;
    *result = FALSE;
    return true;
  }
};

SaysNo refusal;

/// The window that Windows lists for the program: the main window, which no other stands in front of
/// as a dialog does. None when Qt draws without Windows' own windows, as the tests do.
void* mainWindow() {
  if (QGuiApplication::platformName() != "windows") return nullptr;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->type() == Qt::Window && !window->transientParent() && window->isVisible() && window->handle())
      return reinterpret_cast<void*>(window->winId());
  }
  return nullptr;
}

}  // namespace

ShutdownHold::ShutdownHold(const QString& reason) : reason_(reason), window_(mainWindow()) {
  if (holds_.empty() && QCoreApplication::instance())
    QCoreApplication::instance()->installNativeEventFilter(&refusal);
  holds_.push_back(this);
  show();
}

ShutdownHold::~ShutdownHold() {
  const bool wasNewest = holds_.back() == this;
  std::erase(holds_, this);
  if (holds_.empty()) {
    if (window_) ShutdownBlockReasonDestroy(HWND(window_));
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(&refusal);
    return;
  }
  if (window_ &&
      std::ranges::none_of(holds_, [this](const ShutdownHold* each) { return each->window_ == window_; }))
    ShutdownBlockReasonDestroy(HWND(window_));
  if (wasNewest) holds_.back()->show();
}

// A second reason replaces the first. Wine has the calls but does nothing with them.
void ShutdownHold::show() const {
  if (window_) ShutdownBlockReasonCreate(HWND(window_), reinterpret_cast<LPCWSTR>(reason_.utf16()));
}

#else

ShutdownHold::ShutdownHold(const QString& reason) : reason_(reason), window_(nullptr) {
  holds_.push_back(this);
}

ShutdownHold::~ShutdownHold() { std::erase(holds_, this); }

void ShutdownHold::show() const {}

#endif

}  // namespace qorin
