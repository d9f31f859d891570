#include "platform/system/popups.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <QGuiApplication>
#include <QWindow>
#endif

namespace qorin {

#ifdef Q_OS_WIN
namespace {

constexpr char kOwned[] = "qorin_ownedWhileShown";

/// The window that stands behind every other of the program's: it outlives what opens over it, and a
/// popup, which stays on top, shows above it all the same.
HWND ownerFor(HWND popup) {
  const HWND active = GetActiveWindow();
  const HWND root = active ? GetAncestor(active, GA_ROOTOWNER) : nullptr;
  return root == popup ? nullptr : root;
}

QWindow* windowOf(HWND hwnd) {
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (hwnd && window->handle() && reinterpret_cast<HWND>(window->winId()) == hwnd) return window;
  return nullptr;
}

class PopupOwner : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    const bool shows = event->type() == QEvent::Show;
    if (!shows && event->type() != QEvent::Hide) return false;
    auto* window = qobject_cast<QWindow*>(object);
    if (!window || window->parent() || !window->handle()) return false;
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    if (window->type() == Qt::ToolTip) {
      // Qt gives a tool tip the owner that its transient parent names, each time it shows, and takes it
      // away before that window goes.
      if (shows && !window->transientParent()) window->setTransientParent(windowOf(ownerFor(hwnd)));
    } else if (window->type() == Qt::Popup) {
      // A popup Qt leaves alone: it is owned from before Windows shows it until after it has hidden, and
      // so never when the window that owned it closes, which would take the popup's window with it.
      if (shows && !GetWindow(hwnd, GW_OWNER)) {
        if (const HWND owner = ownerFor(hwnd)) {
          SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
          window->setProperty(kOwned, true);
        }
      } else if (!shows && window->property(kOwned).toBool()) {
        SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, 0);
        window->setProperty(kOwned, {});
      }
    }
    return false;
  }
};

}  // namespace

void ownPopupsWhileTheyShow() {
  if (QGuiApplication::platformName() != "windows") return;
  qApp->installEventFilter(new PopupOwner(qApp));
}
#else
void ownPopupsWhileTheyShow() {}
#endif

}  // namespace qorin
