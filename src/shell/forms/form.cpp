#include "shell/forms/form.h"

#include <optional>

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include "platform/system/lettinggo.h"
#include "shell/dialogs/printout.h"
#include "shell/forms/formlayout.h"
#include "shell/forms/grid.h"
#include "shell/forms/input.h"

namespace qorin {
namespace {

class Scroller : public QScrollArea {
 public:
  explicit Scroller(Form& form) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(&form);
    setFocusProxy(&form);
    // The window that holds the frame takes its caption from it.
    setWindowTitle(form.windowTitle());
    form.installEventFilter(this);
    // The form moves the focus itself, past QScrollArea's own following of Tab.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      if (!now || !widget()->isAncestorOf(now)) return;
      const bool within = old && old != now && old != widget() && widget()->isAncestorOf(old);
      // Off a box that was disabled or hidden, Qt has chosen where the focus goes, not the user: the
      // view stays, and the form or the page that comes up says what comes into view.
      if (within && (!old->isEnabled() || !old->isVisible())) return;
      if (within) moved_ = true;
      follow(now, within);
    });
  }
  // As large as the form would be, where QScrollArea would stop at a size of its own.
  QSize sizeHint() const override {
    return widget()->sizeHint().expandedTo(least()).grownBy(contentsMargins());
  }
  // The window grows with the form for as long as there is room; beyond it, the frame scrolls.
  QSize minimumSizeHint() const override { return least().boundedTo(room()); }

 protected:
  // It opens at its top left, whatever the focus asked of it while the window was still taking its size;
  // a view that grows starts again from there too, and follows the focus. So does a page that comes up,
  // once it has been laid out and the focus has gone onto it.
  void showEvent(QShowEvent* event) override {
    QScrollArea::showEvent(event);
    fromTopLeft();
    if (std::exchange(watchingPages_, true)) return;
    for (const QTabWidget* pages : widget()->findChildren<QTabWidget*>())
      connect(pages, &QTabWidget::currentChanged, this, &Scroller::fromTopLeft, Qt::QueuedConnection);
  }
  void resizeEvent(QResizeEvent* event) override {
    settleBars();
    QScrollArea::resizeEvent(event);
    if (event->size().width() > event->oldSize().width() ||
        event->size().height() > event->oldSize().height())
      fromTopLeft();
  }
  // Where Qt moves the focus on by itself, as off a box that is disabled or hidden, QScrollArea would
  // bring the next one into view whatever it is; what comes into view is follow()'s to say.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
  void fromTopLeft() {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    if (QWidget* focused = QApplication::focusWidget(); focused && widget()->isAncestorOf(focused))
      follow(focused);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && event->type() == QEvent::WindowTitleChange)
      setWindowTitle(widget()->windowTitle());
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
      settleBars();
      updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  // Brings the box into view with its caption, and the two from their left and top edges where the
  // view cannot hold them whole. Of a box larger than half the view, as a grid, its top left comes into
  // view: what stands above and beside it, as a page's tabs and its header, stays in sight where it can.
  // A button that has the focus as the screen opens, as 離開 of a screen without rows, is not where the
  // user starts to read: the frame stays at its top left until the focus is moved. Nor is a button that
  // the focus comes back to from another window.
  void follow(QWidget* focused, bool movedWithin = true) {
    if ((!moved_ || !movedWithin) && qobject_cast<QPushButton*>(focused)) return;
    constexpr int kMargin = 8;
    QWidget* box = focused;
    for (QWidget* each = focused; each && each != widget(); each = each->parentWidget()) {
      if (each->property(kCaptionProperty).isValid()) box = each;
    }
    QRect wanted(box->mapTo(widget(), QPoint()), box->size());
    if (auto* caption = box->property(kCaptionProperty).value<QWidget*>())
      wanted |= QRect(caption->mapTo(widget(), QPoint()), caption->size());
    wanted.adjust(-kMargin, -kMargin, kMargin, kMargin);
    const QSize room = viewport()->size();
    const auto most = [](int length, int shown) { return length > shown / 2 ? shown / 2 : shown; };
    wanted.setWidth(std::min(wanted.width(), most(box->width(), room.width())));
    wanted.setHeight(std::min(wanted.height(), most(box->height(), room.height())));
    // Where the box is whole in view with the frame at its top or left edge, the frame goes there rather
    // than a few pixels short of it, which would cut what stands before the box, as a row's first caption.
    const auto into = [](QScrollBar* bar, int from, int length, int shown) {
      const bool inView = from >= bar->value() && from + length <= bar->value() + shown;
      if (!inView && from + length - kMargin <= shown)
        bar->setValue(0);
      else if (from < bar->value())
        bar->setValue(from);
      else if (!inView)
        bar->setValue(from + length - shown);
    };
    into(horizontalScrollBar(), wanted.left(), wanted.width(), room.width());
    into(verticalScrollBar(), wanted.top(), wanted.height(), room.height());
  }

  // A window manager that works in the screen's own pixels may give a scaled window a pixel less than it
  // asked for. That costs the form a pixel of its margin, not the room of two scroll bars.
  void settleBars() {
    constexpr int kRounding = 2;
    const QSize missing = least() - contentsRect().size();
    const auto bar = [](int short_) {
      return short_ > 0 && short_ <= kRounding ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    };
    if (horizontalScrollBarPolicy() != bar(missing.width()))
      setHorizontalScrollBarPolicy(bar(missing.width()));
    if (verticalScrollBarPolicy() != bar(missing.height())) setVerticalScrollBarPolicy(bar(missing.height()));
  }

  bool moved_ = false;
  bool watchingPages_ = false;

  /// A screen may set a minimum of its own.
  QSize least() const { return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()); }
  /// What the window that holds the frame can give it: a dialog the screen, a screen the workspace.
  QSize room() const {
    const QWidget* holder = parentWidget();
    if (!holder) return widget()->minimumSizeHint();
    QMargins frame = holder->contentsMargins();
    if (holder->layout()) frame += holder->layout()->contentsMargins();
    const QSize space =
        holder->isWindow() || !holder->parentWidget()
            ? screen()->availableSize() - QSize(24, 64)
            : holder->parentWidget()->size();
    return space.shrunkBy(frame);
  }
};

class ModalWindow : public QDialog {
 public:
  explicit ModalWindow(Form& form) : QDialog(frontWindow()), form_(form) {
    setWindowTitle(form.windowTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowFlag(Qt::WindowCloseButtonHint, form.hasCloseBox());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroller_ = new Scroller(form));
    form.show();
  }
  ~ModalWindow() override {
    scroller_->takeWidget();
    form_.setParent(nullptr);
  }

  // A window that holds its whole form is as large as the form, and follows it as it changes: there is
  // nothing in it for the user to size, and a window manager draws no grips on it. Only a form larger than
  // the screen leaves its window to be sized, and scrolls within it.
  void fit() {
    const QSize room = screen()->availableSize() - QSize(24, 64);
    const QSize wanted = sizeHint();
    const bool whole = wanted.width() <= room.width() && wanted.height() <= room.height();
    layout()->setSizeConstraint(whole ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
    resize(wanted.boundedTo(room));
  }
  // With its frame, which a window manager may not have drawn yet: then a title bar is reckoned with.
  // Taller than the area, it rises over what lies above it as little as it must, but not off the screen:
  // standing lower would cut it off at the bottom of the screen.
  void centreIn(const QRect& area) {
    QSize whole = frameGeometry().size();
    if (whole == size()) whole.rheight() += style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, whole, area);
    if (place.top() < area.top()) place.moveBottom(area.bottom());
    const QRect screenArea = screen()->availableGeometry();
    place.moveTop(std::max(place.top(), screenArea.top()));
    place.moveLeft(std::max(place.left(), screenArea.left()));
    move(place.topLeft());
  }

  /// Moves it the least from where it would stand so that it covers nothing of `clear`, as long as it
  /// stays within the screen. Where the screen has no such room it stands where it would.
  void keepClearOf(const QRect& clear) {
    if (clear.isEmpty()) return;
    adjustPosition(parentWidget());
    // The window manager's frame is not known before the window is shown: its opener has the same one.
    const QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    const QMargins frame =
        opener && opener->windowHandle() ? opener->windowHandle()->frameMargins() : QMargins();
    const QRect usual = geometry().marginsAdded(frame);
    if (!usual.intersects(clear)) return;
    const QRect room = (opener ? opener->screen() : screen())->availableGeometry();
    constexpr int kGap = 8;
    const auto within = [](int at, int length, int low, int high) {
      return std::max(low, std::min(at, high - length + 1));
    };
    const auto beside = [&](int left) {
      return QRect(
          QPoint(left, within(usual.top(), usual.height(), room.top(), room.bottom())), usual.size());
    };
    const auto under = [&](int top) {
      return QRect(QPoint(within(usual.left(), usual.width(), room.left(), room.right()), top), usual.size());
    };
    std::optional<QRect> best;
    const auto distance = [&](const QRect& place) {
      return (place.topLeft() - usual.topLeft()).manhattanLength();
    };
    for (const QRect& place :
         {beside(clear.right() + 1 + kGap), beside(clear.left() - kGap - usual.width()),
          under(clear.bottom() + 1 + kGap), under(clear.top() - kGap - usual.height())}) {
      if (!room.contains(place) || place.intersects(clear)) continue;
      if (!best || distance(place) < distance(*best)) best = place;
    }
    if (best) move(best->marginsRemoved(frame).topLeft());
  }

 protected:
  void reject() override { form_.dismiss(); }

 private:
  Form& form_;
  Scroller* scroller_;
};

/// The title bar of the screen in front of the workspace that a dialog opens over, where it shows: the
/// dialog leaves the name of its screen in view where it can.
QRect captionOfScreenBehind(const QWidget* opener) {
  const auto* area = opener ? opener->window()->findChild<QMdiArea*>() : nullptr;
  const QMdiSubWindow* screen = area ? area->currentSubWindow() : nullptr;
  if (!screen || !screen->isVisible() || screen->isMaximized() || !screen->widget()) return {};
  return {screen->mapToGlobal(QPoint()), QSize(screen->width(), screen->widget()->y())};
}

}  // namespace

QWidget* scrollable(Form& form) { return new Scroller(form); }

Form::Form(Context& context, Settings settings)
    : context_(context),
      settings_(std::move(settings)),
      variables_(Table({}, settings_.variables)),
      body_(new QVBoxLayout(this)) {
  setWindowTitle(settings_.caption);
  setAutoFillBackground(true);
  // Narrow at the sides, where a screen as wide as a small screen's workspace has the least room to spare.
  body_->setContentsMargins(10, 10, 10, 10);
  body_->setSpacing(8);
  watchEvents();
}

// The widgets go first, while the inputs that they call are still there.
Form::~Form() {
  open_ = false;
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

bool Form::exec(const Place& place) {
  ModalWindow window(*this);
  prepare([&window] { window.done(0); });
  window.fit();
  window.keepClearOf(place.inView.isEmpty() ? captionOfScreenBehind(window.parentWidget()) : place.inView);
  window.setModal(true);
  window.show();
  // Once shown, at the size that its layout settled on.
  if (place.area) window.centreIn(*place.area);
  start();
  if (open_) window.exec();
  finish(false);
  return accepted_;
}

bool Form::takesWholeRoom() const { return std::ranges::any_of(grids_, &Grid::isSpreadAcross); }

void Form::prepare(Action close) {
  close_ = std::move(close);
  completed();
  open_ = true;
  refresh();
}

void Form::start() {
  focusFirst();
  if (!act([this] { opened(); })) finish(false);
}

QRect Form::placeOf(const std::vector<Name>& items) const {
  QRect place;
  for (const auto& input : inputs_) {
    const QWidget* widget = input->widget();
    if (!widget->isVisible() || std::ranges::find(items, input->id()) == items.end()) continue;
    place |= QRect(widget->mapToGlobal(QPoint()), widget->size());
  }
  return place;
}

void Form::cancel() {
  if (agreesToClose()) finish(false);
}

bool Form::agreesToClose() {
  if (!open_) return true;
  bool agreed = false;
  act([&] { agreed = mayClose(); });
  return agreed;
}

void Form::dismiss() {
  if (!settings_.onlyButtonsClose) cancel();
}

void Form::finish(bool accepted) {
  if (!std::exchange(open_, false)) return;
  accepted_ = accepted;
  current_ = nullptr;
  attempt([this] { closed(); });
  close_();
}

void Form::content(const Rows& rows) {
  QBoxLayout* layout = FormLayout(*this).arrange(rows);
  bool grows = false;
  for (int i = 0; i < layout->count(); ++i) grows = grows || layout->stretch(i) > 0;
  body_->addLayout(layout, grows);
}

int Form::page(const QString& title, const Rows& rows) {
  if (!pages_) {
    body_->addWidget(pages_ = new QTabWidget, 1);
    pages_->tabBar()->setToolTip("Ctrl+PageUp / Ctrl+PageDown");
    stops_.push_back({pages_->tabBar(), false});
    connect(pages_, &QTabWidget::currentChanged, this, [this](int position) {
      if (open_) act([&] { pageChanged(position); });
    });
  }
  auto* sheet = new QWidget;
  sheet->setLayout(FormLayout(*this).arrange(rows));
  sheet->layout()->setContentsMargins(6, 10, 6, 10);
  return pages_->addTab(sheet, title);
}

void Form::buttons(const std::vector<Item>& items) {
  QBoxLayout* line = FormLayout(*this).line(items);
  line->insertStretch(0);
  body_->addLayout(line);
  // Where the row is wider than its room, its buttons give up the spare width that the style gives
  // them, down to their captions, before the window has to scroll.
  for (int at = 0; at < line->count(); ++at) {
    auto* button = qobject_cast<QPushButton*>(line->itemAt(at)->widget());
    if (!button) continue;
    const int caption = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
    button->setMinimumWidth(std::min(button->sizeHint().width(), caption + 16));
  }
}

Item Form::okButton(Action action, const QString& caption) { return button(caption, std::move(action)); }

Item Form::cancelButton(const QString& caption) {
  return button(caption, [this] { cancel(); }).cancels();
}

void Form::onKey(int key, Action action) { keys_[key] = std::move(action); }

int Form::currentPage() const { return pages_ ? pages_->currentIndex() : 0; }

void Form::showPage(int position) {
  if (pages_) pages_->setCurrentIndex(position);
}

void Form::setPageEnabled(int position, bool enabled) {
  if (pages_->isTabEnabled(position) != enabled) pages_->setTabEnabled(position, enabled);
}

Item Form::relativefield(const QString& label, const Name& table, std::function<Values()> key,
                         const Name& field) {
  const Field& related = database().table(table).field(field);
  const auto value = [this, table, key = std::move(key), field] {
    return database().findOrBlank(table, key())[field];
  };
  return shown(label, value, related.width).decimals(related.decimals).id(table.text() + u'.' + field.text());
}

bool Form::fnprint(const report::Report& report, const std::function<RowSet()>& gather, int copies) {
  RowSet rows = asLongJob(gather);
  const bool printed = fnprint(report, rows, copies);
  letGoElsewhere(std::move(rows));
  return printed;
}

bool Form::fnprint(const report::Report& report, const RowSet& rows, int copies) {
  if (rows.isEmpty()) return refuse("無資料可印");
  printout dialog(context_, report, rows, copies);
  dialog.exec();
  return dialog.printed();
}

Binding Form::bind(const Item& item) {
  const Name name = item->field;
  if (item->kind == Item::Kind::Button) return {};
  if (item->value) return {.field = {.width = item->width, .decimals = item->decimals}, .get = item->value};
  if (item->setting) {
    return {database().table("cfg").field(name), [this, name] { return cfg(database())[name]; },
            [this, name](const Value& value) {
              setCfg(database(), {{name, value}});
            },
            [this] { return !isReadOnly(); }};
  }
  if (!variables_.table().has(name)) return bindField(item);
  return {variables_.table().field(name), [this, name] { return variables_[name]; },
          [this, name](const Value& value) { variables_.set(name, value); }};
}

Binding Form::bindField(const Item& item) { throw std::logic_error("no variable " + item->field.utf8()); }

Input& Form::addInput(const Item& item, Binding binding) {
  return *inputs_.emplace_back(makeInput(*this, item, std::move(binding)));
}

void Form::refresh() {
  if (!open_ || refreshing_) return;
  const QScopedValueRollback busy(refreshing_, true);
  attempt([this] {
    refreshing();
    if (current_ && !current_->isAvailable()) current_ = nullptr;
    for (Grid* grid : grids_) grid->refresh();
    for (const auto& input : inputs_) input->refresh();
    for (const Action& follow : followers_) follow();
  });
}

int Form::atWork_ = 0;

bool Form::act(const Action& action) {
  const AtWork busy;
  const bool done = attempt([&] {
    action();
    if (open_) edited();
  });
  refresh();
  return done;
}

Name Form::fieldBeingTyped() const {
  return current_ && current_->hasTyping() && !current_->item()->setting ? current_->item()->field : Name();
}

Value Form::valueBeingTyped() const { return current_ ? current_->held() : Value(); }

void Form::discardTyping() {
  if (current_) current_->discardTyping();
}

}  // namespace qorin
