#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

#include "platform/store/heartbeat.h"
#include "shell/rules/logerror.h"
#include "shell/rules/progress.h"

class QLabel;
class QProgressBar;

namespace qorin {

/// The error box of the whole system.
void boxwow(const QString& text);
void boxinfo(const QString& text);
/// The same with the information icon: for work that is done, where nothing needs the user's care.
void boxdone(const QString& text);
/// A notice with a stop sign.
void boxstop(const QString& text);
/// Without title, icon or bell.
void boxplain(const QString& text);
/// Only Yes or No closes it.
bool yesno(const QString& text, const QString& title = "請選擇");
enum class Answer { Yes, No, Cancel };
Answer boxync(const QString& text);
/// A notice that closes itself, and returns then; 0 stands for two seconds. Keys and clicks meanwhile do
/// nothing.
void boxwait(const QString& text, int milliseconds = 0);
/// Shows the collected errors, if there are any, and answers whether there were.
bool showerr(const logerror& errors);
/// How many messages, notices and error lists have been put before the user so far: a caller can tell
/// whether the work that it ran told the user something.
int noticesShown();

/// Shows the warning and answers false: `if (amount.isZero()) return refuse("…");`
bool refuse(const QString& text);
/// Where every failure ends: by then the work is rolled back, the user is told, and the program goes
/// on. False when the work failed.
bool attempt(const std::function<void()>& work);

/// The window that a new dialog belongs to.
QWidget* frontWindow();

/// A window without a title that the user can neither move nor close. Its edge shows on any
/// background, the navy desktop too.
class Placard : public QDialog {
 public:
  Placard();

 protected:
  void reject() override {}
  void paintEvent(QPaintEvent* event) override;
};

/// The timed notice of boxwait().
class waitwindow : public Placard {
 public:
  waitwindow(const QString& text, int milliseconds);
};

/// While one lives, a long job keeps the program answering: windows are drawn and the system is
/// answered several times a second, while keys and clicks, and the timers of the screens, wait for the
/// job to end. Inside one statement of SQLite the screens, which draw from the database, wait with their
/// drawing too until the statement is done; the progress window and the main window go on.
/// Make it around the rule's call alone, so that whatever the screen shows afterwards is shown normally.
class LongJob {
 public:
  LongJob();
  ~LongJob();
  LongJob(const LongJob&) = delete;
  LongJob& operator=(const LongJob&) = delete;

 private:
  void answer(Beat beat);
  void redrawHeld();

  HeartbeatListener listener_;
  std::vector<QPointer<QWidget>> held_;
};

/// Runs the work as a long job, answering what it answers.
template <typename Work>
decltype(auto) asLongJob(Work&& work) {
  const LongJob job;
  return std::forward<Work>(work)();
}

/// The progress window. It shows from the first phase on, drawn whole before the work goes on, and keeps
/// the program answering for as long as it lives.
class frmbar : public Progress {
 public:
  void setMax(int steps) override;
  void grow(const QString& label) override;
  void part(double done) override;

 private:
  void show();
  void paint();
  int shown() const;

  std::optional<LongJob> job_;
  std::unique_ptr<Placard> window_;
  QLabel* label1_ = nullptr;
  QProgressBar* bar1_ = nullptr;
  QString label_;
  int max_ = 1;
  int value_ = 0;
  double part_ = 0;
};

}  // namespace qorin
