#include "shell/forms/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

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

/// While a box stands the work that showed it waits for the answer, and the session cannot end: the
/// system is told what waits.
QString waitingFor(const QString& text) { return "請先回答程式的訊息：" + text.section(u'\n', 0, 0); }

class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons)
      : QMessageBox(icon, title, text, buttons, frontWindow()), ending_(waitingFor(text)) {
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

  const ShutdownHold ending_;
};

class 錯誤提示 : public QDialog {
 public:
  explicit 錯誤提示(const QStringList& messages)
      : QDialog(frontWindow()), ending_(waitingFor(messages.value(0))) {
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
    // Fixed, as a message is: the list scrolls, and a window manager draws no grips on it.
    setFixedSize(look::textWidth(*list, logerror::kMessageBytes + 6), 340);
  }

 private:
  const ShutdownHold ending_;
};

QLabel* plainLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

QWidget* frontWindow() {
  QWidget* modal = QApplication::activeModalWidget();
  // A job's window goes when its job ends, and a dialog opened meanwhile may stand longer.
  while (modal && modal->property(kGoesWithItsJob).toBool()) modal = modal->parentWidget();
  if (modal) return modal;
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

QString failureMessage(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const Refusal& refusal) {
    return refusal.message();
  } catch (const std::exception& fault) {
    return "程式發生未預期的錯誤，這項作業沒有完成.\n(" + QString::fromUtf8(fault.what()) + ")";
  } catch (...) {
    return "程式發生未預期的錯誤，這項作業沒有完成.";
  }
}

bool attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (...) {
    return refuse(failureMessage(std::current_exception()));
  }
}

Placard::Placard(Layer layer)
    : QDialog(frontWindow(), Qt::Dialog | Qt::FramelessWindowHint |
                                 (layer == Layer::OnTop ? Qt::WindowStaysOnTopHint : Qt::Widget)) {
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

}  // namespace qorin
