#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "shell/forms/jobrunner.h"
#include "shell/rules/progress.h"

class QLabel;

namespace qorin {

class Placard;
class SweepingBar;

/// The progress window, which watches a long job. It shows once the job has told its first step, or once
/// it has lasted a moment, centred over the program's window, and stands modal over every window of the
/// program until the job ends: what a person gives them meanwhile is dropped, and keys given to it do
/// nothing. One bar runs through the whole job. Its steps may be told from either thread.
class frmbar : public Progress, public JobWatch {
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
      runLongJob(work, *this);
    } else {
      std::optional<Result> result;
      runLongJob([&] { result.emplace(work()); }, *this);
      return std::move(*result);
    }
  }

  /// A screen that shows the job's steps itself: the window stands clear of it.
  void standClearOf(QWidget* shownThere) { clearOf_ = shownThere; }

  void setPhases(const std::vector<double>& weights) override;
  void setWeights(const std::vector<double>& weights) override;
  void grow(const QString& label) override;
  void part(double done) override;

  bool look() override;
  void ended() override;

 private:
  struct State;
  /// Brings the window up to the state that the job has told; answers whether it stands.
  bool refresh();
  void show(const QString& label);
  void place();
  /// Told on the window's thread outside a job, the window shows it at once.
  void refreshHere();

  std::unique_ptr<State> state_;
  std::unique_ptr<Placard> window_;
  QLabel* label1_ = nullptr;
  SweepingBar* bar1_ = nullptr;
  QPointer<QWidget> clearOf_;
};

/// Runs the work as a long job with a progress window of its own, answering what it answers.
template <typename Work>
decltype(auto) asLongJob(Work&& work) {
  frmbar window;
  return window.run(std::forward<Work>(work));
}

}  // namespace qorin
