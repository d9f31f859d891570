#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "shell/rules/logerror.h"
#include "shell/rules/progress.h"

class QLabel;
class QProgressBar;

namespace qorin {

class SweepingBar;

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

/// The progress window, and the long job that it shows. The work runs on a thread of its own, which has
/// the databases to itself until it ends, while this thread keeps every window answering the system:
/// drawn, moved and sized. Keys and clicks wait for the end of the job, the windows' close boxes do
/// nothing meanwhile, and whatever the screens would read then waits too (`whenStoreFree`). The window
/// shows once the work has told its first step, or once it has lasted a moment, and stands whole from
/// its first moment. Its steps may be told from either thread.
class frmbar : public Progress {
 public:
  frmbar();
  ~frmbar() override;
  frmbar(const frmbar&) = delete;
  frmbar& operator=(const frmbar&) = delete;

  /// Runs the work as the job, and answers what it answers; what it throws is thrown here once the job has
  /// ended. Inside a job, the work runs at once, as part of it.
  template <typename Work>
  auto run(Work&& work) -> std::invoke_result_t<Work&> {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
      runJob(work);
    } else {
      std::optional<Result> result;
      runJob([&] { result.emplace(work()); });
      return std::move(*result);
    }
  }

  void setMax(int steps) override;
  void grow(const QString& label) override;
  void part(double done) override;

 private:
  struct State;
  void runJob(const std::function<void()>& work);
  /// Brings the window up to the state that the job has told.
  void refresh();
  void show(const QString& label);

  std::unique_ptr<State> state_;
  std::unique_ptr<Placard> window_;
  QLabel* label1_ = nullptr;
  SweepingBar* bar1_ = nullptr;
};

/// Runs the work as a long job with a progress window of its own, answering what it answers.
template <typename Work>
decltype(auto) asLongJob(Work&& work) {
  frmbar window;
  return window.run(std::forward<Work>(work));
}

/// Runs `then` on the thread of the windows: at once when called there, otherwise in its next turn of the
/// event loop while `context` lives. For a screen that shows how far a job has come.
void onWindowThread(QObject* context, std::function<void()> then);

/// Runs `then` at once, unless a long job has the databases: then once it has ended, and only while
/// `context` lives. For what the event loop starts by itself and that reads: a grid sliding its window,
/// fitting its columns, a queued call.
void whenStoreFree(QObject* context, std::function<void()> then);

}  // namespace qorin
