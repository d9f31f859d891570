#include "shell/forms/messages.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionProgressBar>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <future>
#include <mutex>
#include <thread>

#include "platform/store/owner.h"
#include "platform/system/shutdown.h"

#include "platform/values/refusal.h"
#include "shell/forms/form.h"
#include "shell/forms/look.h"

namespace qorin {
namespace {

constexpr int kNoticeMs = 2000;

int notices = 0;

/// The width that a window needs for its whole title in the frame around it.
int titleRoom(const QString& title) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  // An icon and three buttons, as wide as the widest title bars draw them.
  constexpr int kIconAndButtons = 4 * 46;
  return QFontMetrics(bold).horizontalAdvance(title) + kIconAndButtons;
}

class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons)
      : QMessageBox(icon, title, text, buttons, frontWindow()) {
    ++notices;
    setTextFormat(Qt::PlainText);
    for (const auto& [which, caption] :
         {std::pair{Ok, "確定"}, {Yes, "是(&Y)"}, {No, "否(&N)"}, {Cancel, "取消(&C)"}}) {
      if (buttons & which) button(which)->setText(caption);
    }
    setDefaultButton(buttons & Yes ? Yes : Ok);
    // However short the text, the frame that the window manager draws must show the whole title
    // beside its icon and buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
      grid->addItem(new QSpacerItem(titleRoom(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Escape || !needsAnswer()) QMessageBox::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (needsAnswer() && !clickedButton()) return event->ignore();
    QMessageBox::closeEvent(event);
  }

 private:
  bool needsAnswer() const { return standardButtons() == (Yes | No); }
};

class 錯誤提示 : public QDialog {
 public:
  explicit 錯誤提示(const QStringList& messages) : QDialog(frontWindow()) {
    ++notices;
    setWindowTitle("錯誤訊息           Esc:離開");
    auto* list = new QListWidget;
    list->setAccessibleName("錯誤訊息");
    list->setUniformItemSizes(true);
    list->setAlternatingRowColors(true);
    list->addItems(messages);
    list->setCurrentRow(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(list);
    resize(look::textWidth(*list, logerror::kMessageBytes + 6), 340);
  }
};

QLabel* plainLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

QWidget* frontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->inherits("QMainWindow")) return window;
  }
  return nullptr;
}

void boxwow(const QString& text) {
  QApplication::beep();
  MessageBox(QMessageBox::Warning, "錯誤警告", text, QMessageBox::Ok).exec();
}

void boxinfo(const QString& text) {
  MessageBox(QMessageBox::Warning, "提示訊息", text, QMessageBox::Ok).exec();
}

void boxdone(const QString& text) {
  MessageBox(QMessageBox::Information, "提示訊息", text, QMessageBox::Ok).exec();
}

void boxstop(const QString& text) {
  MessageBox(QMessageBox::Critical, "提示訊息", text, QMessageBox::Ok).exec();
}

void boxplain(const QString& text) { MessageBox(QMessageBox::NoIcon, " ", text, QMessageBox::Ok).exec(); }

bool yesno(const QString& text, const QString& title) {
  return MessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No).exec() ==
         QMessageBox::Yes;
}

Answer boxync(const QString& text) {
  switch (MessageBox(
              QMessageBox::Question, "請選擇", text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
              .exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

void boxwait(const QString& text, int milliseconds) {
  waitwindow(text, milliseconds > 0 ? milliseconds : kNoticeMs).exec();
}

bool showerr(const logerror& errors) {
  if (errors.iserror()) 錯誤提示(errors.messages()).exec();
  return errors.iserror();
}

bool refuse(const QString& text) {
  boxwow(text);
  return false;
}

bool attempt(const std::function<void()>& work) {
  QString message;
  try {
    work();
    return true;
  } catch (const Refusal& refusal) {
    message = refusal.message();
  } catch (const std::exception& fault) {
    message = "程式發生未預期的錯誤, 這項作業沒有完成.\n(" + QString::fromUtf8(fault.what()) + ")";
  }
  return refuse(message);
}

Placard::Placard() : QDialog(frontWindow(), Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, look::kNavy);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  (new QVBoxLayout(this))->setContentsMargins(36, 22, 36, 22);
}

void Placard::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // A dark line for light backgrounds, a light one within it for dark ones.
  QPainter painter(this);
  painter.setPen(look::kInk);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(QPen(look::kEdge, 2));
  painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

int noticesShown() { return notices; }

waitwindow::waitwindow(const QString& text, int milliseconds) {
  ++notices;
  // Modal, so that nothing typed or clicked meanwhile reaches the screens; out of the window manager's
  // hands, which would give it a frame and a title bar.
  setWindowFlag(Qt::X11BypassWindowManagerHint);
  setModal(true);
  QLabel* label = plainLabel(text);
  QFont large = font();
  large.setPixelSize(18);
  label->setFont(large);
  layout()->addWidget(label);
  auto* timer = new QTimer(this);
  timer->setTimerType(Qt::PreciseTimer);
  connect(timer, &QTimer::timeout, this, &QDialog::accept);  // A placard refuses to be closed otherwise.
  timer->start(milliseconds);
}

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
constexpr int kPartsOfStep = 100;
// How often the window shows how far the job has come, and how long a job that tells nothing runs before
// the window shows: a moment that a person hardly notices.
constexpr int kLookMs = 40;
constexpr auto kShowAfter = std::chrono::milliseconds(300);
const char* const kWorking = "處理中, 請稍候…";

/// While a job runs, the close boxes of the windows do nothing: the system's requests to close would
/// otherwise reach the screens, which wait for the job.
class ClosingHeld : public QObject {
 public:
  ClosingHeld() { qApp->installEventFilter(this); }
  ~ClosingHeld() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close || !event->spontaneous()) return false;
    event->ignore();
    return true;
  }
};

struct Waiting {
  QPointer<QObject> context;
  std::function<void()> then;
};

// This thread's alone: only the window's own thread puts itself off.
std::vector<Waiting> waiting;

/// What waited for the job comes after it, each in its turn of the event loop, as the readers that the
/// loop starts always do.
void releaseWaiting() {
  for (Waiting& each : std::exchange(waiting, {})) {
    if (each.context) QMetaObject::invokeMethod(each.context, std::move(each.then), Qt::QueuedConnection);
  }
}

QWidget* mainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->inherits("QMainWindow")) return window;
  }
  return nullptr;
}

}  // namespace

void onWindowThread(QObject* context, std::function<void()> then) {
  if (QThread::currentThread() == qApp->thread()) return then();
  QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
}

void whenStoreFree(QObject* context, std::function<void()> then) {
  if (mayUseStore()) return then();
  waiting.push_back({context, std::move(then)});
}

struct frmbar::State {
  std::mutex mutex;
  QString label = kWorking;
  int max = 0;  // until the job tells its steps, the bar runs without an end
  int value = 0;
  double part = 0;
  bool told = false;
  bool changed = false;
  std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};

frmbar::frmbar() : state_(std::make_unique<State>()) {}

frmbar::~frmbar() = default;

void frmbar::setMax(int steps) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->max = std::max(steps, 1);
    state_->value = 0;
    state_->part = 0;
    state_->told = state_->changed = true;
  }
  if (mayUseStore() && !storeTaken()) refresh();
}

void frmbar::grow(const QString& label) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->label = label;
    ++state_->value;
    state_->part = 0;
    state_->told = state_->changed = true;
  }
  giveWay();
  if (mayUseStore() && !storeTaken()) refresh();
}

void frmbar::part(double done) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->part = std::clamp(done, 0.0, 1.0);
    state_->changed = true;
  }
  giveWay();
}

void frmbar::runJob(const std::function<void()>& work) {
  // A job's own code that asks for a job runs it as part of the one under way.
  if (storeTaken() && mayUseStore()) return work();
  if (storeTaken()) throw std::logic_error("a long job started by the window while another runs");
  {
    const std::lock_guard lock(state_->mutex);
    state_->began = std::chrono::steady_clock::now();
  }
  QEventLoop loop;
  std::promise<std::thread::id> named;
  std::promise<void> start;
  std::exception_ptr failure;
  // A thread of Qt's own: the fonts that a report measures are Qt's per thread, and are let go of well
  // only by a thread that Qt ends itself.
  const std::unique_ptr<QThread> worker(QThread::create([&, started = start.get_future()] {
    named.set_value(std::this_thread::get_id());
    started.wait();
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  }));
  worker->start();
  {
    const StoreOwner owner(named.get_future().get());
    const ClosingHeld closing;
    const ShutdownHold ending("正在執行作業, 請等候作業完成.");
    start.set_value();
    // Every turn counts, also those inside the showing of the progress window, where the look waits: the
    // job gives way only to a window that has stopped turning.
    const QMetaObject::Connection turning = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [] { windowTurned(); });
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [this] {
      windowTurned();
      refresh();
    });
    look.start(kLookMs);
    // Keys and clicks stay in the queue until the job has ended.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(turning);
    worker->wait();
  }
  window_.reset();
  label1_ = nullptr;
  bar1_ = nullptr;
  releaseWaiting();
  if (failure) std::rethrow_exception(failure);
}

void frmbar::refresh() {
  State shown;
  {
    const std::lock_guard lock(state_->mutex);
    if (!window_ && !state_->told && std::chrono::steady_clock::now() - state_->began < kShowAfter) return;
    // A bar that sweeps moves on at every look.
    if (window_ && !state_->changed && state_->max != 0) return;
    state_->changed = false;
    shown.label = state_->label;
    shown.max = state_->max;
    shown.value = state_->value;
    shown.part = state_->part;
  }
  if (!window_) show(shown.label);
  label1_->setText(label1_->fontMetrics().elidedText(shown.label, Qt::ElideMiddle, label1_->width()));
  if (shown.max == 0) {
    bar1_->setRange(0, 0);
    bar1_->sweep();
  } else {
    bar1_->setRange(0, shown.max * kPartsOfStep);
    // The step told last is under way: the bar holds the steps before it and how far it has come.
    const double done = std::max(shown.value - 1, 0) + shown.part;
    bar1_->setValue(int(std::min(done, double(shown.max)) * kPartsOfStep));
  }
  window_->repaint();
}

void frmbar::show(const QString& label) {
  window_ = std::make_unique<Placard>();
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->setFixedWidth(560);
  window_->layout()->addWidget(label1_ = plainLabel(label));
  window_->layout()->addWidget(bar1_ = new SweepingBar);
  window_->adjustSize();
  // Over the middle of the program's window, whichever screen opened the job.
  if (const QWidget* over = mainWindow()) {
    window_->move(over->frameGeometry().center() - QPoint(window_->width() / 2, window_->height() / 2));
  }
  window_->show();
  // The system draws a window only once it has placed it on the screen; until then the window waits,
  // so that it stands whole from its first moment.
  const QDeadlineTimer patience(kLongestWaitForWindowMs);
  while (!window_->windowHandle()->isExposed() && !patience.hasExpired())
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

}  // namespace qorin
