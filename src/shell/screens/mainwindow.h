#pragma once

#include <QMainWindow>
#include <map>

#include "shell/forms/form.h"
#include "shell/rules/editions.h"

class QLabel;
class QMdiArea;

namespace qorin {

/// What each name in a menu opens or runs.
using ScreenList = std::map<QString, std::function<void(Context&)>>;

class MainWindow : public QMainWindow, public Desktop {
 public:
  MainWindow(Workstation& station, Printers& printers, ScreenList screens);
  ~MainWindow() override;

  Context& context() { return context_; }
  void buildMenu(const Edition& edition);
  /// Closes the screens, each after it agreed, and asks for a user. When nobody logs in, `onLeft` runs.
  void logout();
  Action onLeft;
  /// At the system's shutdown or log-off: whether the program may end. Not while a job runs, nor while a
  /// dialog waits in the middle of some work. Each screen is asked first as at a change of user, once
  /// `mayAsk` allows it; when all agree, they are closed and the main window closes with the program.
  bool agreesToEnd(const std::function<bool()>& mayAsk);

  void open(const QString& name, const std::function<std::unique_ptr<Form>()>& make) override;
  bool leaveScreens() override;
  /// Closes every modeless screen at once, asking nothing. Each still does its closing work.
  void closeScreens();
  QRect freeArea() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void addBar(QMenu& menu, const MenuBar& bar, int padRight);
  void applyRights();

  Context context_;
  ScreenList screens_;
  QMdiArea* area_;
  QLabel* who_;
  std::vector<std::pair<QAction*, Test>> guards_;
  bool loggingIn_ = false;
  bool ending_ = false;
};

}  // namespace qorin
