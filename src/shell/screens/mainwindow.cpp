#include "shell/screens/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QStatusBar>
#include <QStyle>

#include "platform/store/owner.h"
#include "platform/system/shutdown.h"
#include "shell/forms/editcommands.h"
#include "shell/forms/look.h"
#include "shell/screens/login.h"
#include "shell/screens/logozvt.h"

namespace qorin {
namespace {

class Workspace : public QMdiArea {
 public:
  explicit Workspace(const System& osystem) : osystem_(osystem) {
    setActivationOrder(ActivationHistoryOrder);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    logozvt(painter, viewport()->size(), osystem_.company, osystem_.system);
  }

 private:
  const System& osystem_;
};

/// Sets its pads closer where they would not all fit at the usual spacing, as at 150 % on a screen 1024
/// pixels wide, and back once the window is wide enough again.
class PadBar : public QMenuBar {
 protected:
  void resizeEvent(QResizeEvent* event) override {
    QMenuBar::resizeEvent(event);
    fit();
  }
  void actionEvent(QActionEvent* event) override {
    QMenuBar::actionEvent(event);
    fit();
  }

 private:
  void fit() {
    if (fitting_) return;
    const QScopedValueRollback busy(fitting_, true);
    setCloseSet(false);
    if (sizeHint().width() > width()) setCloseSet(true);
  }
  void setCloseSet(bool closer) {
    if (property(look::kCloseSetBar).toBool() == closer) return;
    setProperty(look::kCloseSetBar, closer);
    // The bar measures its pads again on a change of font.
    QEvent change(QEvent::FontChange);
    QCoreApplication::sendEvent(this, &change);
  }

  bool fitting_ = false;
};

class ScreenWindow : public QMdiSubWindow {
 public:
  explicit ScreenWindow(Form* form) : form_(form) {
    setWidget(scrollable(*form));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(
        Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
        (form->hasCloseBox() ? Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint : Qt::WindowFlags()));
    if (!form->hasMaxButton()) setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    QPixmap noIcon(1, 1);
    noIcon.fill(Qt::transparent);
    setWindowIcon(noIcon);
    form->prepare([this] {
      finished_ = true;
      setObjectName({});
      if (!closing_) close();
    });
  }

  Form& form() const { return *form_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!finished_) {
      const QScopedValueRollback busy(closing_, true);
      form_->cancel();
    }
    finished_ ? QMdiSubWindow::closeEvent(event) : event->ignore();
  }

 private:
  Form* form_;
  bool finished_ = false;
  bool closing_ = false;
};

/// The dialogs in front, top first, as a person would close them. Answers whether there were any.
// A form carries no meta-object of its own, so Qt's search by type would take any widget for one.
Form* formIn(QWidget* window) {
  if (auto* form = dynamic_cast<Form*>(window)) return form;
  for (QWidget* each : window->findChildren<QWidget*>()) {
    if (auto* form = dynamic_cast<Form*>(each)) return form;
  }
  return nullptr;
}

bool closeDialogs() {
  bool any = false;
  while (QWidget* modal = QApplication::activeModalWidget()) {
    any = true;
    if (Form* form = formIn(modal)) {
      form->finish(false);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    }
    if (QApplication::activeModalWidget() == modal) modal->hide();
  }
  return any;
}

}  // namespace

MainWindow::MainWindow(Workstation& station, Printers& printers, ScreenList screens)
    : context_{station, *this, printers},
      screens_(std::move(screens)),
      area_(new Workspace(station.osystem)),
      who_(new QLabel) {
  setWindowTitle(station.osystem.company + " - " + station.osystem.system + " (3.05 版)");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
  setMenuBar(new PadBar);
  setCentralWidget(area_);
  who_->setTextFormat(Qt::PlainText);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(new QLabel("  Enter: 下一欄　F1: 查詢　Ctrl+PageDown: 換頁　Esc: 離開"));
  statusBar()->addPermanentWidget(who_);
  screens_["logout"] = [this](Context&) { logout(); };
  connect(area_, &QMdiArea::subWindowActivated, this,
          [last = QPointer<QMdiSubWindow>()](QMdiSubWindow* window) mutable {
            if (window && std::exchange(last, window) != window)
              static_cast<ScreenWindow*>(window)->form().reactivated();
          });
  // The answer is due before the signal returns. Windows ends the program right after, Linux's session
  // manager soon after; either way through Qt's quit, which closes the main window.
  connect(
      qApp, &QGuiApplication::commitDataRequest, this,
      [this](QSessionManager& manager) {
        bool allowed = false;
        const auto mayAsk = [&] { return allowed = allowed || manager.allowsInteraction(); };
        if (agreesToEnd(mayAsk)) return manager.release();
        // A message box that stands is what the user must answer first: it comes to the front. Windows
        // never gets here while one stands, since it shows the box's reason itself.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          if (mayAsk()) {
            box->raise();
            box->activateWindow();
          }
          return manager.cancel();
        }
        // Qt under Windows holds the keys and the mouse back until it may ask. A job never gets here under
        // Windows, and elsewhere the wait for a turn to ask would run the event loop in the middle of the
        // job.
        if (!ShutdownHold::isHeld()) mayAsk();
        manager.cancel();
      },
      Qt::DirectConnection);
}

// Before the context that they hold.
MainWindow::~MainWindow() {
  area_->disconnect(this);
  delete area_;
}

void MainWindow::buildMenu(const Edition& edition) {
  for (const MenuPad& pad : edition.pads) {
    QMenu* menu = menuBar()->addMenu(u'&' + pad.prompt);
    guards_.emplace_back(
        menu->menuAction(), [this, &pad] { return context_.station.osystem.sys(pad.right) != Access::None; });
    for (const MenuBar& bar : pad.bars) addBar(*menu, bar, pad.right);
    if (!pad.bars.empty()) continue;
    addEditCommands(*menu, [this] {
      return area_->currentSubWindow() ? area_->currentSubWindow()->focusWidget() : nullptr;
    });
  }
  applyRights();
}

void MainWindow::addBar(QMenu& menu, const MenuBar& bar, int padRight) {
  if (bar.prompt.isEmpty()) {
    menu.addSeparator();
    return;
  }
  QAction* action = menu.addAction(
      u'&' + bar.prompt, this, [this, &bar] { attempt([&] { screens_.at(bar.opens)(context_); }); });
  if (bar.opens == "logout") {
    action->setText(action->text() + "\tALT+F4");
    action->setShortcut(Qt::ALT | Qt::Key_F4);
  }
  guards_.emplace_back(action, [this, &bar, padRight] {
    const System& osystem = context_.station.osystem;
    if (osystem.sys(padRight) == Access::None) return false;
    return bar.right == MenuBar::kSupervisorOnly
               ? osystem.isSupervisor()
               : osystem.sys(bar.right) != Access::None;
  });
}

// Rights change only at a login.
void MainWindow::applyRights() {
  for (const auto& [action, allowed] : guards_) action->setEnabled(allowed());
  const QString& name = context_.station.osystem.username;
  who_->setText(name.isEmpty() ? QString() : "使用者: " + name + "  ");
}

void MainWindow::logout() {
  if (loggingIn_) return;
  if (!mayUseStore()) return whenStoreFree(this, [this] { logout(); });
  // A dialog runs within the code of the screen that opened it, and a screen cannot go before its code
  // has ended: the dialogs close first, and the change of user waits until their screens are idle.
  if (closeDialogs() || Form::isAnyAtWork()) {
    QMetaObject::invokeMethod(
        this, [this] { logout(); }, Qt::QueuedConnection);
    return;
  }
  const QScopedValueRollback busy(loggingIn_, true);
  if (!leaveScreens()) return;
  // While the login stands the menus are those of nobody, as at the first start.
  context_.station.osystem.forget();
  applyRights();
  // The login takes its place from the workspace, which must first have taken its own: at the start the
  // window may still be on its way to its full size.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  bool admitted = false;
  attempt([&] { admitted = login(context_); });
  applyRights();
  if (!admitted && onLeft) onLeft();
}

bool MainWindow::agreesToEnd(const std::function<bool()>& mayAsk) {
  ending_ = false;
  if (ShutdownHold::isHeld()) return false;
  const bool screensOpen = !area_->subWindowList().isEmpty();
  // At the login nothing is left to ask. Elsewhere a dialog runs within the code of its screen, which
  // cannot go before that code has ended, as at a change of user; the system cannot wait for it.
  if (loggingIn_ ? screensOpen : QApplication::activeModalWidget() || Form::isAnyAtWork()) return false;
  if (screensOpen) {
    if (!mayAsk()) return false;
    const QScopedValueRollback busy(loggingIn_, true);
    if (!leaveScreens()) return false;
  }
  ending_ = true;
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Qt's quit at the end of the session closes every window; a person's close is spontaneous.
  if (ending_ && !event->spontaneous()) return event->accept();
  event->ignore();
  // A close given while a job runs, before its window stands over this one, is dropped as one given after.
  if (storeTaken()) return;
  // The close box, and Alt+F4 on the desktops that keep it for themselves, mean the change of user.
  QMetaObject::invokeMethod(
      this, [this] { logout(); }, Qt::QueuedConnection);
}

void MainWindow::open(const QString& name, const std::function<std::unique_ptr<Form>()>& make) {
  ending_ = false;  // the session went on after all
  if (auto* existing = area_->findChild<QMdiSubWindow*>(name)) {
    if (existing->isMinimized()) existing->showNormal();
    return area_->setActiveSubWindow(existing);
  }
  auto* window = new ScreenWindow(make().release());
  window->setObjectName(name);
  area_->addSubWindow(window, window->windowFlags());
  // Qt draws the close box with the system menu, which it adds to any window that can be minimised.
  if (!window->form().hasCloseBox())
    window->overrideWindowFlags(window->windowFlags() & ~Qt::WindowSystemMenuHint);
  const QSize room = area_->viewport()->size();
  const QSize size = window->form().takesWholeRoom() ? room : window->sizeHint().boundedTo(room);
  window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area_->viewport()->rect()));
  window->show();
  area_->setActiveSubWindow(window);
  window->form().start();
}

bool MainWindow::leaveScreens() {
  // In the order they were opened, each in front while it may ask; the one that keeps the user stays there.
  for (QMdiSubWindow* window : area_->subWindowList()) {
    area_->setActiveSubWindow(window);
    if (!static_cast<ScreenWindow*>(window)->form().agreesToClose()) return false;
  }
  closeScreens();
  return true;
}

QRect MainWindow::freeArea() const {
  const QWidget* viewport = area_->viewport();
  QRect free = viewport->rect();
  // A dialog that does not fit below the title rises over it as little as it must.
  if (free.height() > logozvtTitleBottom()) free.setTop(logozvtTitleBottom());
  return free.translated(viewport->mapToGlobal(QPoint()));
}

void MainWindow::closeScreens() {
  const QSignalBlocker quiet(area_);
  for (QMdiSubWindow* window : area_->subWindowList()) {
    static_cast<ScreenWindow*>(window)->form().finish(false);
    delete window;  // Now, since the caller may be about to close the database.
  }
}

}  // namespace qorin
