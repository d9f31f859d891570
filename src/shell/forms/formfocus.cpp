// How a form follows the keyboard and the mouse: entering and leaving boxes, tab order, access keys.

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>

#include "shell/forms/form.h"
#include "shell/forms/grid.h"
#include "shell/forms/input.h"

namespace qorin {
namespace {

template <typename Wanted>
Wanted* enclosing(QWidget* widget) {
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    if (auto* found = dynamic_cast<Wanted*>(widget)) return found;
  }
  return nullptr;
}

bool isButton(const Input* input) { return input && input->item()->kind == Item::Kind::Button; }

bool usesArrows(const Input& input) {
  const Item::Kind kind = input.item()->kind;
  return kind != Item::Kind::Box && kind != Item::Kind::Check && kind != Item::Kind::Button;
}

}  // namespace

/// Shows each form the events of its widgets before they see them.
class FormEvents : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::Wheel:
      case QEvent::FocusIn:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: break;
      default: return false;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    Form* form = enclosing<Form>(widget);
    if (!form || !form->open_) return false;
    const Form::AtWork busy;
    bool handled = true;
    attempt([&] { handled = form->handle(widget, event); });
    if (handled) event->accept();
    return handled;
  }
};

void Form::watchEvents() {
  static QPointer<FormEvents> events;
  if (!events) qApp->installEventFilter(events = new FormEvents(qApp));
}

Input* Form::inputAt(const QWidget* widget) const {
  for (; widget && widget != this; widget = widget->parentWidget()) {
    const auto found = std::ranges::find(inputs_, widget, &Input::widget);
    if (found != inputs_.end()) return found->get();
  }
  return nullptr;
}

Grid* Form::gridAt(QWidget* widget) const { return enclosing<Grid>(widget); }

bool Form::leaveBox() {
  if (!current_ || leaving_) return open_;
  Input& input = *current_;
  const int moves = focusMoves_;
  bool released = false;
  {
    const QScopedValueRollback busy(leaving_, true);
    unreleased_ = &input;
    const bool done = act([&] {
      input.commit();
      if (!beforeRule(input.item())) return;
      if (input.takeChange() && input.item()->onChange) input.item()->onChange();
      if (input.takeTyped() && input.item()->onTyped) input.item()->onTyped();
      released = input.item()->onLeave();
      if (released) unreleased_ = nullptr;
    });
    released = released && done;
  }
  if (!open_) return false;
  if (moves != focusMoves_) return released;
  if (released) {
    current_ = nullptr;
  } else if (current_) {
    input.widget()->setFocus();
    // Back in a grid's cell after its notice, what is typed next adds to the value, never replaces it.
    actgrid_ && actgrid_->editing_ == &input ? input.resumed() : input.entered();
  }
  return released;
}

bool Form::leave() {
  if (!leaveBox()) return false;
  if (actgrid_ && actgrid_->mayLeave) {
    bool agreed = false;
    actgrid_->editingRow_ = -1;  // So that the cell is entered again if the grid refuses.
    attempt([&] { agreed = actgrid_->mayLeave(); });
    if (!agreed) return refresh(), actgrid_->resumeCell(), false;
  }
  if (Grid* grid = std::exchange(actgrid_, nullptr)) act([grid] { grid->leavefocus(); });
  return open_;
}

void Form::enter(Input* input) {
  current_ = input && !isButton(input) && input->isAvailable() ? input : nullptr;
  attempt([this] { focusTaken(current_ ? current_->item()->field : Name()); });
  if (!current_) return;
  input->entered();
  if (input->item()->onEnter) attempt(input->item()->onEnter);
}

bool Form::moveTo(QWidget* widget) {
  Input* input = inputAt(widget);
  Grid* grid = gridAt(widget);
  if (grid && grid == actgrid_) return true;
  if (input && input == current_) return true;
  QWidget* before = current_ && !actgrid_ ? current_->widget() : nullptr;
  const int moves = focusMoves_;
  if (!leave()) return false;
  if (!grid) {
    // The user's own choice outranks where the rule has sent the focus.
    if (moves == focusMoves_) {
      enter(input);
    } else if (widget->isEnabled()) {
      giveFocus(widget);
    }
    return true;
  }
  if (!grid->mayEnter()) {
    // A click has given it the focus, and it would refuse every key.
    if (window()->focusWidget() == grid) before ? giveFocus(before) : focusFirst();
    return false;
  }
  actgrid_ = grid;
  act([this, grid] {
    focusTaken({});
    grid->enterfocus();
  });
  return true;
}

void Form::giveFocus(QWidget* widget) {
  ++focusMoves_;
  for (int position = 0; pages_ && position < pages_->count(); ++position) {
    if (pages_->widget(position)->isAncestorOf(widget)) showPage(position);
  }
  Grid* grid = gridAt(widget);
  if (actgrid_ && actgrid_ != grid) std::exchange(actgrid_, nullptr)->leavefocus();
  current_ = nullptr;
  {
    const QScopedValueRollback quiet(placingFocus_, true);
    widget->setFocus(Qt::TabFocusReason);
  }
  if (!grid) return enter(inputAt(widget));
  actgrid_ = grid;
  attempt([this] { focusTaken({}); });
  grid->enterfocus();
  refresh();
}

void Form::focus(const Name& item) {
  refresh();
  const auto stop =
      std::ranges::find(stops_, item.text(), [](const Stop& each) { return each.widget->objectName(); });
  if (stop == stops_.end()) throw std::logic_error("no item " + item.utf8());
  if (stop->widget->isEnabled()) giveFocus(stop->widget);
}

void Form::focusFirst() {
  refresh();
  focusNeighbour(nullptr, true);
}

void Form::focusNeighbour(QWidget* from, bool forward, Reach reach, QWidget* back) {
  const int count = int(stops_.size());
  const auto holds = [from](const Stop& stop) {
    return from && (stop.widget == from || stop.widget->isAncestorOf(from));
  };
  int at = int(std::ranges::find_if(stops_, holds) - stops_.begin());
  if (at == count) at = forward ? count - 1 : 0;
  for (int tried = 0; tried < count; ++tried) {
    at = (at + (forward ? 1 : count - 1)) % count;
    QWidget* widget = stops_[at].widget;
    const Input* input = reach == Reach::EveryInput ? inputAt(widget) : nullptr;
    const bool isStop = stops_[at].byTab || (input && input->isAvailable());
    if (!isStop || !widget->isEnabled() || !widget->isVisibleTo(this)) continue;
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (Grid* grid = gridAt(widget)) {
      const int notices = noticesShown();
      if (grid->mayEnter(from != nullptr)) return giveFocus(widget);
      // Told why the grid keeps them out, the user goes back to where they came from: what they type
      // next must not reach whatever lies beyond the grid, such as a button.
      if (noticesShown() == notices) continue;
      if (!back) back = from;
      return back->isEnabled() ? giveFocus(back) : focusFirst();
    }
    return giveFocus(widget);
  }
  giveFocus(this);
}

void Form::tab(QWidget* from, bool forward, Reach reach) {
  const int moves = focusMoves_;
  if (!leaveBox() || moves != focusMoves_) return;
  if (actgrid_ && actgrid_->step(forward)) return;
  current_ = nullptr;  // A grid that finds no further cell has entered its last one again.
  if (leave()) focusNeighbour(from, forward, reach);
}

void Form::turnPage(int position) {
  if (position == currentPage() || !leave() || !pages_->isTabEnabled(position)) return;
  QWidget* before = window()->focusWidget();
  {
    const QScopedValueRollback quiet(placingFocus_, true);
    showPage(position);
  }
  focusNeighbour(pages_->tabBar(), true, Reach::TabStops, isAncestorOf(before) ? before : this);
}

void Form::press(Input& button) {
  QWidget* before = current_ ? current_->widget() : nullptr;
  if (!button.item()->cancels && !leave()) return;
  if (!button.isAvailable()) return;
  if (!button.item()->cancels) giveFocus(button.widget());
  const int moves = focusMoves_;
  act(button.item()->action);
  if (open_ && button.item()->cancels && before && moves == focusMoves_) before->setFocus();
}

void Form::run(const Action& action) {
  if (leave()) act(action);
}

void Form::change(Input& input, const Value& value) {
  if (!moveTo(input.widget()) || !input.isAvailable()) return;
  act([&] {
    input.choose(value);
    if (input.takeChange() && input.item()->onChange) input.item()->onChange();
    if (input.item()->onChoose) input.item()->onChoose();
  });
}

void Form::lookUp(Input& input) {
  bool picked = false;
  act([&] {
    input.commit();
    const auto value = input.item()->picker(input.value());
    if (!value) return;
    input.choose(*value);
    input.takeTyped();
    picked = true;
  });
  if (!picked || !open_) return;
  if (input.item()->sendtabkey) return tab(input.widget(), true);
  if (!input.item()->nextfocus.isEmpty() && leave()) focus(input.item()->nextfocus);
}

bool Form::handle(QWidget* widget, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Only to note where the user is; leaving waits for the key or click that follows.
    if (!current_ && !actgrid_ && !placingFocus_ && !refreshing_ && !gridAt(widget)) enter(inputAt(widget));
    return false;
  }
  if (event->type() == QEvent::InputMethod) {
    // Composed text arrives without any key.
    return !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty() && !moveTo(widget);
  }
  if (event->type() == QEvent::Wheel) {
    // The wheel would turn a page or change a value in passing, with no box left or entered.
    const Input* input = inputAt(widget);
    if (!input) return pages_ && widget == pages_->tabBar();
    return input->item()->kind == Item::Kind::Combo ||
           (input->item()->kind == Item::Kind::Spin && input != current_);
  }
  if (event->type() == QEvent::ShortcutOverride) return buttonWithAccessKey(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return handleClick(widget, event);
  // A key that a widget ignores comes by again on its way up to the parents.
  QWidget* focused = window()->focusWidget();
  if (focused && widget != focused && widget->isAncestorOf(focused)) return false;
  return handleKey(widget, *static_cast<QKeyEvent*>(event));
}

Input* Form::buttonWithAccessKey(const QKeyEvent& key) const {
  if (key.modifiers() != Qt::AltModifier) return nullptr;
  // Where buttons share a key, it presses the one that has the focus, or else the first.
  Input* found = nullptr;
  for (const auto& input : inputs_) {
    if (isButton(input.get()) && input->widget()->isEnabled() && input->widget()->isVisible() &&
        QKeySequence::mnemonic(input->item()->label) == QKeySequence(key.keyCombination()) &&
        (!found || input->widget() == window()->focusWidget())) {
      found = input.get();
    }
  }
  return found;
}

bool Form::handleKey(QWidget* widget, const QKeyEvent& key) {
  const int code = key.key();
  if (code == Qt::Key_Alt || code == Qt::Key_Control || code == Qt::Key_Shift) return false;
  if (code == Qt::Key_Escape) return dismiss(), true;
  if (Input* button = buttonWithAccessKey(key)) return press(*button), true;
  Input* input = inputAt(widget);
  if (isButton(input) && input->item()->cancels && (code == Qt::Key_Space || code == Qt::Key_Return))
    return press(*input), true;
  if (!moveTo(widget)) return true;

  if (pages_ && key.modifiers() == Qt::ControlModifier &&
      (code == Qt::Key_PageUp || code == Qt::Key_PageDown)) {
    return turnPage((currentPage() + (code == Qt::Key_PageDown ? 1 : pages_->count() - 1)) % pages_->count()),
           true;
  }
  if (key.modifiers() & Qt::AltModifier) return false;
  if (code == Qt::Key_Tab || code == Qt::Key_Backtab) {
    // Ctrl+Tab switches windows; in a dialog it would turn the page without leaving the box.
    if (key.modifiers() & Qt::ControlModifier) return window()->isModal();
    return tab(widget, code == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier)), true;
  }
  if (code == Qt::Key_F1 && current_ && current_->item()->picker) return lookUp(*current_), true;
  if (actgrid_ && actgrid_->handleKey(key)) return true;
  if (const auto own = keys_.find(code); own != keys_.end()) {
    if (!leaveBox()) return true;
    if (actgrid_) actgrid_->editingRow_ = -1;  // Its cell was left, and is entered again.
    const int notices = noticesShown();
    act(own->second);
    if (actgrid_ && noticesShown() != notices) actgrid_->resumeCell();
    return true;
  }
  if ((code == Qt::Key_Up || code == Qt::Key_Down) && !actgrid_ && input && !usesArrows(*input)) {
    // Merely passing a box off the Tab order must not run its rule, which may recompute amounts.
    if (!input->item()->tabStop && !input->isTouched() && !isValueRefused()) current_ = nullptr;
    return tab(widget, code == Qt::Key_Down, Reach::EveryInput), true;
  }
  if (code != Qt::Key_Return && code != Qt::Key_Enter) return false;
  if (isButton(input)) return press(*input), true;
  if (input && input->item()->onReturn) {
    const int moves = focusMoves_;
    if (leaveBox()) act(input->item()->onReturn);
    if (open_ && moves == focusMoves_) enter(input);
    return true;
  }
  if (input ? input->item()->kind == Item::Kind::Memo : !actgrid_ && !qobject_cast<QAbstractButton*>(widget))
    return false;
  return tab(widget, true), true;
}

bool Form::handleClick(QWidget* widget, QEvent* event) {
  const auto& click = *static_cast<QMouseEvent*>(event);
  const bool twice = event->type() == QEvent::MouseButtonDblClick;
  if (pages_ && widget == pages_->tabBar()) {
    if (const int position = pages_->tabBar()->tabAt(click.pos()); position >= 0) turnPage(position);
    return true;
  }
  // Buttons and ticks leave the box when they are released, so that a message cannot strand them.
  if (qobject_cast<QAbstractButton*>(widget)) return false;
  Input* input = inputAt(widget);
  Grid* grid = gridAt(widget);
  if (!input && grid) {
    if (widget != grid->viewport()) return false;
    const bool comesIn = grid != actgrid_;
    if (!moveTo(grid)) return true;
    if (comesIn) current_ = nullptr;  // The user has not been in the cell that the grid stood on.
    return grid->handleClick(click, twice);
  }
  if (grid && grid->onRightClick && click.button() == Qt::RightButton) {
    // The box of the current cell lies over it.
    const QPointF at = grid->viewport()->mapFromGlobal(click.globalPosition());
    return grid->handleClick({click.type(), at, click.globalPosition(), click.button(), {}, {}}, false);
  }
  if (!input && (widget->focusPolicy() & Qt::ClickFocus) == 0) return false;
  if (!widget->isEnabled()) return false;
  if (!moveTo(widget)) return true;
  if (!twice || !current_ || !current_->item()->picker) return false;
  lookUp(*current_);
  return true;
}

}  // namespace qorin
