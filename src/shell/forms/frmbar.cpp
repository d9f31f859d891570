#include "shell/forms/frmbar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <mutex>

#include "platform/store/owner.h"
#include "shell/forms/messages.h"

namespace qorin {

/// The bar of a job that has not told its steps: a block that sweeps across the groove, a stride at each
/// look. The style's own busy bar redraws its slanted stripes many times a second, each a fill that the
/// painter shares out among threads, which a slow system lets fall behind the job.
class SweepingBar : public QProgressBar {
 public:
  void sweep() {
    stride_ = (stride_ + 1) % kStrides;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (maximum() != 0) return QProgressBar::paintEvent(event);
    QPainter painter(this);
    QStyleOptionProgressBar groove;
    initStyleOption(&groove);
    groove.minimum = 0;
    groove.maximum = 1;
    groove.progress = 0;
    style()->drawControl(QStyle::CE_ProgressBarGroove, &groove, &painter, this);
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    const int block = inside.width() / 4;
    // Out at the right and in again at the left, as the system's own marquee bar goes.
    const int travel = inside.width() + block;
    const int left = inside.left() - block + travel * stride_ / kStrides;
    painter.fillRect(
        QRect(left, inside.top(), block, inside.height()).intersected(inside), palette().highlight());
  }

 private:
  static constexpr int kStrides = 50;  // two seconds a sweep
  int stride_ = 0;
};

namespace {

constexpr int kLongestWaitForWindowMs = 1'000;
constexpr int kBarSteps = 1'000;
// A job that tells nothing shows its window after a moment that a person hardly notices.
constexpr auto kShowAfter = std::chrono::milliseconds(300);
const char* const kWorking = "處理中，請稍候…";

/// The progress window itself, which only its job closes: the placard refuses every other close.
class ProgressWindow : public Placard {
 public:
  ProgressWindow() : Placard(Placard::Layer::AboveItsOwner) {
    // Over every window of the program until the job ends; owned by the window in front, so never behind it.
    setWindowModality(Qt::ApplicationModal);
    setProperty(kGoesWithItsJob, true);
  }
};

QWidget* mainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->inherits("QMainWindow")) return window;
  }
  return nullptr;
}

bool onWindowsThread() { return QThread::currentThread() == qApp->thread(); }

}  // namespace

struct frmbar::State {
  std::mutex mutex;
  QString label = kWorking;
  ProgressTally tally;
  bool counted = false;  // until the job tells its steps, the bar runs without an end
  bool told = false;
  bool changed = false;
  std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};

frmbar::frmbar() : state_(std::make_unique<State>()) {}

frmbar::~frmbar() = default;

void frmbar::setPhases(const std::vector<double>& weights) {
  const std::lock_guard lock(state_->mutex);
  state_->tally.setPhases(weights);
}

void frmbar::setWeights(const std::vector<double>& weights) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->tally.setWeights(weights);
    state_->counted = state_->told = state_->changed = true;
  }
  refreshHere();
}

void frmbar::grow(const QString& label) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->label = label;
    state_->tally.grow();
    state_->told = state_->changed = true;
  }
  giveWay();
  refreshHere();
}

void frmbar::part(double done) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->tally.part(done);
    state_->changed = true;
  }
  giveWay();
}

void frmbar::refreshHere() {
  if (onWindowsThread() && !storeTaken()) refresh();
}

bool frmbar::look() { return refresh(); }

void frmbar::ended() {
  if (window_) window_->hide();
  window_.reset();
  label1_ = nullptr;
  bar1_ = nullptr;
}

bool frmbar::refresh() {
  QString label;
  double done = 0;
  bool counted = false;
  {
    const std::lock_guard lock(state_->mutex);
    if (!window_ && !state_->told && std::chrono::steady_clock::now() - state_->began < kShowAfter)
      return false;
    // A bar that sweeps moves on at every look.
    if (window_ && !state_->changed && state_->counted) return true;
    state_->changed = false;
    label = state_->label;
    done = state_->tally.done();
    counted = state_->counted;
  }
  if (!window_) show(label);
  if (!window_) return false;
  label1_->setText(label1_->fontMetrics().elidedText(label, Qt::ElideMiddle, label1_->width()));
  if (!counted) {
    bar1_->setRange(0, 0);
    bar1_->sweep();
  } else {
    bar1_->setRange(0, kBarSteps);
    bar1_->setValue(int(done * kBarSteps));
  }
  window_->repaint();
  return true;
}

void frmbar::show(const QString& label) {
  window_ = std::make_unique<ProgressWindow>();
  window_->setFixedWidth(560);
  window_->layout()->addWidget(label1_ = new QLabel(label));
  label1_->setTextFormat(Qt::PlainText);
  window_->layout()->addWidget(bar1_ = new SweepingBar);
  window_->adjustSize();
  place();
  window_->show();
  // The system draws a window only once it has placed it on the screen; until then the window waits,
  // so that it stands whole from its first moment.
  const QDeadlineTimer patience(kLongestWaitForWindowMs);
  // The job may end meanwhile, and the window with it.
  while (window_ && !window_->windowHandle()->isExposed() && !patience.hasExpired())
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

// Over the middle of the program's window, whichever screen opened the job; below or above a screen's own
// account of the job, which it would cover there.
void frmbar::place() {
  const QWidget* over = mainWindow();
  if (!over) return;
  QRect placed(QPoint(), window_->frameGeometry().size());
  placed.moveCenter(over->frameGeometry().center());
  if (clearOf_ && clearOf_->isVisible()) {
    const QRect shown(clearOf_->mapToGlobal(QPoint()), clearOf_->size());
    if (placed.intersects(shown)) {
      const int gap = placed.height() / 4;
      const QRect room = over->frameGeometry();
      if (shown.bottom() + gap + placed.height() <= room.bottom()) {
        placed.moveTop(shown.bottom() + gap);
      } else {
        placed.moveBottom(shown.top() - gap);
      }
    }
  }
  window_->move(placed.topLeft());
}

}  // namespace qorin
