#pragma once

#include <QDialog>
#include <exception>
#include <functional>

#include "shell/rules/logerror.h"

namespace qorin {

/// The error box of the whole system.
void boxwow(const QString& text);
void boxinfo(const QString& text);
/// The same with the information icon: for work that is done, where nothing needs the user's care.
void boxdone(const QString& text);
/// A notice with a stop sign.
void boxstop(const QString& text);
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
/// The words for a failure: a refusal's own, or those of a fault of the program.
QString failureMessage(std::exception_ptr failure);

/// The window that a new dialog belongs to.
QWidget* frontWindow();
/// The property of a window that goes with its job: no dialog belongs to it.
inline constexpr char kGoesWithItsJob[] = "goesWithItsJob";

/// A window without a title that the user can neither move nor close. Its edge shows on any
/// background, the navy desktop too.
class Placard : public QDialog {
 public:
  /// Over every window, or only over the window that it belongs to.
  enum class Layer { OnTop, AboveItsOwner };
  explicit Placard(Layer layer = Layer::OnTop);

 protected:
  void reject() override {}
  void paintEvent(QPaintEvent* event) override;
};

/// The timed notice of boxwait().
class waitwindow : public Placard {
 public:
  waitwindow(const QString& text, int milliseconds);
};

}  // namespace qorin
