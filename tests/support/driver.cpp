/*
 * Works the program's main window as a user would, with simulated mouse and key events, and reads
 * back what is on view. Controls are found by caption among the visible widgets of the front
 * dialog or screen, in reading order, and whatever cannot be found or done ends in an exception
 * that describes the front window. Input goes through run(), which afterwards accepts timed
 * notices and activates the top window, so the next step finds the program ready. Callers count on
 * getting control back while a dialog that the input opened is still waiting for its answer. Desk
 * joins a station, a printer that writes to a PDF file and the window into one workplace for a
 * test.
 */
#include "support/driver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include "app/screens.h"
#include "shell/forms/input.h"

namespace qorin::test {
namespace {

// The accessible name goes first; a button without one is known by its text. Other widgets without
// a name have an empty caption, which fail() leaves out of its list.
QString captionOf(const QWidget& widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  return plainLabel(widget.accessibleName().isEmpty() && button ? button->text() : widget.accessibleName());
}

// Qt shows what follows a tab in an action's text as its shortcut, and '&' marks the access key;
// neither belongs to the prompt.
QString promptOf(const QAction& action) { return action.text().section(u'\t', 0, 0).remove(u'&'); }

// Sorted by top edge and then by left edge within the parent, so a widget at (200, 10) comes
// before one at (10, 40). Captions with a "#2" and the numbers of grids count in this order.
// Without a parent the list is empty, so lookups with no screen open find nothing rather than
// crash.
template <typename Kind>
QList<Kind*> onView(const QWidget* parent) {
  QList<Kind*> found = parent ? parent->findChildren<Kind*>() : QList<Kind*>();
  found.removeIf([](const Kind* widget) { return !widget->isVisible(); });
  const auto place = [parent](const Kind* widget) { return widget->mapTo(parent, QPoint()); };
  std::ranges::stable_sort(
      found, {}, [&](const Kind* widget) { return std::pair(place(widget).y(), place(widget).x()); });
  return found;
}

int columnOf(const QTableView& grid, const QString& heading) {
  for (int column = 0; column < grid.model()->columnCount(); ++column) {
    if (plainLabel(grid.model()->headerData(column, Qt::Horizontal).toString()) == plainLabel(heading))
      return column;
  }
  // A column of buttons goes by their caption too.
  for (int column = 0; column < grid.model()->columnCount(); ++column) {
    // Only the first row is asked, so in an empty grid a column can be found by its heading alone.
    if (grid.model()->index(0, column).data(Qt::UserRole).toString() == heading) return column;
  }
  throw std::runtime_error("no column " + heading.toStdString());
}

/// Notes the text of each timed notice as it comes on view.
class NoticeWatch : public QObject {
 public:
  // A filter on the application sees the events of its widgets before they do, so the QApplication
  // must exist before a Driver is made.
  explicit NoticeWatch(QStringList& notices) : notices_(notices) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      // The text has to be noted now, since run() accepts the notice as soon as it finds it on
      // top.
      if (auto* notice = dynamic_cast<waitwindow*>(target)) notices_ << notice->findChild<QLabel*>()->text();
    }
    return false;
  }

 private:
  QStringList& notices_;
};

}  // namespace

Driver::Driver(MainWindow& window) : window_(window), noticeWatch_(std::make_unique<NoticeWatch>(notices_)) {}

Driver::~Driver() { closeAll(); }

// Takes the dialogs away from the front backwards, then the screens. A message box still open
// counts as a failure of the test, because nobody answered it. The destructor comes here too, so a
// dialog that stays open after more than 20 attempts ends the program instead of throwing.
void Driver::closeAll() {
  for (int closed = 0; QWidget* top = topWindow(); ++closed) {
    if (top == &window_) break;
    if (closed > 20) qFatal("a dialog will not close");
    if (auto* box = qobject_cast<QMessageBox*>(top))
      ADD_FAILURE() << "unanswered: " << box->text().toStdString();
    run([top] {
      // A dialog whose first direct child widget is a Form is ended through that form, as
      // cancelled; others are just hidden.
      if (auto* form = dynamic_cast<Form*>(top->findChild<QWidget*>({}, Qt::FindDirectChildrenOnly)))
        return form->finish(false);
      top->hide();
    });
  }
  run([this] { window_.closeScreens(); });
}

// Always throws, which is why functions with a result may end in a call of it.
void Driver::fail(const QString& what) const {
  QString seen = "in front: " + title();
  if (const auto* box = qobject_cast<QMessageBox*>(topWindow())) seen += " \"" + box->text() + '"';
  for (const QWidget* widget : onView<QWidget>(front())) {
    if (!captionOf(*widget).isEmpty()) seen += " [" + captionOf(*widget) + "]";
  }
  throw std::runtime_error((what + "; " + seen).toStdString());
}

// The order in which Qt hands out input: an open popup takes it before a modal dialog, and that
// before the main window.
QWidget* Driver::topWindow() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return &window_;
}

// Leaves popups out, unlike topWindow(), so that controls can still be looked up while a list or
// menu is open. Null if no dialog is up and no screen is visible.
QWidget* Driver::front() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QMdiSubWindow* screen = window_.findChild<QMdiArea*>()->currentSubWindow();
  return screen && screen->isVisible() ? screen->widget() : nullptr;
}

void Driver::run(const std::function<void()>& work) {
  // The function is copied, so it does not depend on the caller's object staying alive.
  fiber_.run([work] { attempt(work); });
  while (auto* notice = dynamic_cast<waitwindow*>(topWindow())) fiber_.run([notice] { notice->accept(); });
  // What a window manager would do.
  QWidget* top = topWindow();
  // Without an active window QApplication::focusWidget() is null, and type() and choose() would
  // have nowhere to go.
  if (!QApplication::activePopupWidget() && top->isVisible() && !top->isActiveWindow())
    fiber_.run([top] { top->activateWindow(); });
}

void Driver::waitUntil(const std::function<bool()>& done) {
  // The condition is tested before the time, so one that already holds never fails. The empty run
  // between the tests also accepts notices that have come up meanwhile.
  for (const QDeadlineTimer deadline(90'000); !done(); run([] {})) {
    if (deadline.hasExpired()) fail("waited in vain");
  }
}

QAction* Driver::menuAction(const QString& pad, const QString& bar) const {
  for (QAction* each : window_.menuBar()->actions()) {
    if (promptOf(*each) != pad) continue;
    // Without a bar the answer is the pad itself, which menu() needs for its place and
    // menuPrompts() for its entries.
    if (bar.isEmpty()) return each;
    for (QAction* action : each->menu()->actions()) {
      if (promptOf(*action) == bar) return action;
    }
  }
  fail("no menu " + pad + " " + bar);
}

bool Driver::isMenuEnabled(const QString& pad, const QString& bar) const {
  return menuAction(pad, bar)->isEnabled();
}

QStringList Driver::menuPrompts(const QString& pad) const {
  QStringList prompts;
  for (const QAction* action :
       pad.isEmpty() ? window_.menuBar()->actions() : menuAction(pad, {})->menu()->actions()) {
    prompts << (action->isSeparator() ? "-" : promptOf(*action));
  }
  return prompts;
}

void Driver::menu(const QString& pad, const QString& bar) {
  if (topWindow() != &window_ || !isMenuEnabled(pad, bar)) fail("cannot choose " + bar);
  // A button of the screen in front may have the pad's key.
  if (front()) {
    clickAt(*window_.menuBar(), window_.menuBar()->actionGeometry(menuAction(pad, {})).center());
  } else {
    // The pad's first letter serves as its access key here, and the bar's first letter as its key
    // in the open menu. Prompts chosen this way must begin with those keys.
    alt(pad[0].toLatin1());
  }
  type(bar.left(1));
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWindow* target = topWindow()->windowHandle();
  run([=] { QTest::simulateEvent(target, true, key, modifiers, key == Qt::Key_Space ? " " : "", false); });
  // Looked up again, since the press may have opened or closed a window and the release belongs to
  // the one now on top.
  target = topWindow()->windowHandle();
  run([=] { QTest::simulateEvent(target, false, key, modifiers, {}, false); });
}

void Driver::type(const QString& text) {
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar character = text[at];
    if (character == u'\t' || character == u'\n') {
      key(character == u'\t' ? Qt::Key_Tab : Qt::Key_Return);
      continue;
    }
    // A message that comes up in the middle of the text would take the remaining letters as keys
    // for its buttons. Tab and Return, handled above, are let through.
    if (hasMessage()) fail("typing " + text + " into a message");
    QWindow* target = topWindow()->windowHandle();
    // A character beyond the first 65536 comes whole, as an input method commits it.
    const QString committed = text.mid(at, character.isHighSurrogate() ? 2 : 1);
    // Skips the second half of a surrogate pair: a pair at 3 and 4 is committed whole, and the
    // loop goes on at 5.
    at += committed.size() - 1;
    run([=] {
      if (character.unicode() < 0x80)
        return QTest::simulateEvent(target, true, character.toUpper().unicode(), {}, character, false);
      QInputMethodEvent composed;
      composed.setCommitString(committed);
      if (QWidget* focus = QApplication::focusWidget()) QApplication::sendEvent(focus, &composed);
    });
  }
}

QWidget* Driver::lookFor(const QString& caption) const {
  const QString wanted = plainLabel(caption.section(u'#', 0, 0));
  // "Name#2" passes by one match and takes the second; without a number the first is taken. The
  // count goes down only at widgets whose caption matches, as the comparison stands before it.
  int passBy = std::max(caption.section(u'#', 1).toInt() - 1, 0);
  for (QWidget* widget : onView<QWidget>(front())) {
    if (captionOf(*widget) == wanted && passBy-- == 0) return widget;
  }
  return nullptr;
}

QWidget& Driver::control(const QString& caption) const {
  QWidget* found = lookFor(caption);
  if (!found) fail("no control " + caption);
  return *found;
}

void Driver::clickAt(QWidget& widget, QPoint point, Qt::MouseButton button, bool twice) {
  // The window is held by a guarded pointer and the point is worked out beforehand, so the event
  // itself no longer touches the widget.
  const QPointer<QWindow> target = widget.window()->windowHandle();
  const QPoint at = widget.mapTo(widget.window(), point);
  if (twice) return run([=] { QTest::mouseDClick(target, button, {}, at); });
  run([=] { QTest::mouseClick(target, button, {}, at); });
}

void Driver::click(const QString& caption) {
  QWidget& widget = control(caption);
  if (!widget.isEnabled()) fail(caption + " is not available");
  // Near the left edge, where a check box or radio button has its mark; the middle of a wide one
  // may be empty space.
  clickAt(widget, {8, widget.height() / 2});
}

void Driver::doubleClick(const QString& caption) { clickAt(control(caption), {8, 8}, Qt::LeftButton, true); }

void Driver::fill(const QString& caption, const QString& text) {
  if (!isEnabled(caption)) fail(caption + " is not available");
  click(caption);
  // Leaving the previous field can bring up a message, and the keys below would then go to that
  // instead of the field.
  if (hasMessage()) fail("could not reach " + caption);
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_Backspace);
  // The tab leaves the field, so that whatever the program does on leaving happens before the next
  // step. An empty text just clears the field.
  type(text + u'\t');
}

void Driver::choose(const QString& caption, const QString& value) {
  // An empty caption means the list that has the focus, which need not have a caption of its own.
  auto* combo = qobject_cast<QComboBox*>(caption.isEmpty() ? QApplication::focusWidget() : &control(caption));
  if (!combo || !combo->isEnabled()) fail("no list " + caption);
  const QPointer<QWindow> target = combo->window()->windowHandle();
  const QPoint arrow = combo->mapTo(combo->window(), QPoint(combo->width() - 8, combo->height() / 2));
  run([=] { QTest::mouseClick(target, Qt::LeftButton, {}, arrow); });
  const int index = combo->findText(value);
  if (!QApplication::activePopupWidget() || index < 0) fail(caption + " does not offer " + value);
  // Only marks the entry in the open list; the Return below chooses it, so the program gets the
  // signals of a user's choice.
  run([=] { combo->view()->setCurrentIndex(combo->model()->index(index, 0)); });
  key(Qt::Key_Return);
}

void Driver::page(const QString& title) {
  for (QTabBar* bar : onView<QTabBar>(front())) {
    for (int position = 0; position < bar->count(); ++position) {
      if (bar->tabText(position) == title) return clickAt(*bar, bar->tabRect(position).center());
    }
  }
  fail("no page " + title);
}

bool Driver::isPageEnabled(const QString& title) const {
  for (const QTabBar* bar : onView<QTabBar>(front())) {
    for (int position = 0; position < bar->count(); ++position) {
      if (bar->tabText(position) == title) return bar->isTabEnabled(position);
    }
  }
  fail("no page " + title);
}

QTableView& Driver::gridAt(int grid) const {
  const QList<QTableView*> grids = onView<QTableView>(front());
  if (grid >= grids.size()) fail("no grid");
  return *grids[grid];
}

void Driver::clickCell(int row, const QString& heading, int grid, Qt::MouseButton button) {
  QTableView& view = gridAt(grid);
  const QModelIndex cell = view.model()->index(row, columnOf(view, heading));
  // A row past the last, such as 0 in an empty grid, has no valid index. The click then goes 4
  // pixels inside the lower left corner of the grid.
  if (!cell.isValid())
    return clickAt(*view.viewport(), view.viewport()->rect().bottomLeft() + QPoint(4, -4), button);
  // The cell must be scrolled into view first, as its rectangle is used as the place to click.
  run([&] { view.scrollTo(cell); });
  clickAt(*view.viewport(), view.visualRect(cell).center(), button);
}

QStringList Driver::rows(const QStringList& headings, int grid) const {
  const QTableView& view = gridAt(grid);
  QStringList lines;
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    QStringList cells;
    for (int at = 0; at < (headings.isEmpty() ? view.model()->columnCount() : headings.size()); ++at) {
      const QModelIndex cell =
          view.model()->index(row, headings.isEmpty() ? at : columnOf(view, headings[at]));
      // A ticked cell reads as the tick alone; one that is not ticked gives its display text. A
      // row thus looks like "✓|12".
      cells << (cell.data(Qt::CheckStateRole).toBool() ? "✓" : cell.data().toString());
    }
    lines << cells.join(u'|');
  }
  return lines;
}

// -1 if the grid has no current cell.
int Driver::currentRow(int grid) const { return gridAt(grid).currentIndex().row(); }

QStringList Driver::wholeColumns(int grid) const {
  const QTableView& view = gridAt(grid);
  constexpr int kMargins = 2 * 3;  // that a cell keeps on either side of its text
  QStringList headings;
  for (int column = 0; column < view.model()->columnCount(); ++column) {
    const int width = view.columnWidth(column);
    const int left = view.columnViewportPosition(column);
    // A column scrolled out to the left has a negative position. The texts must fit as well: at a
    // width of 80 they may take up 74.
    bool whole = left >= 0 && left + width <= view.viewport()->width();
    for (int row = 0; row < view.model()->rowCount() && whole; ++row)
      whole = view.fontMetrics().horizontalAdvance(view.model()->index(row, column).data().toString()) <=
              width - kMargins;
    if (whole) headings << view.model()->headerData(column, Qt::Horizontal).toString();
  }
  return headings;
}

bool Driver::isCellEnabled(int row, const QString& heading, int grid) const {
  const QTableView& view = gridAt(grid);
  return view.model()->index(row, columnOf(view, heading)).flags() & Qt::ItemIsEnabled;
}

QString Driver::title() const { return front() ? front()->windowTitle() : QString(); }

QString Driver::text(const QString& caption) const {
  const QWidget& widget = control(caption);
  // Lists and memos do not hold their content in a "text" property, so they are asked directly.
  // For the rest an accessible description has precedence over that property.
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentText();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) return memo->toPlainText();
  return widget.accessibleDescription().isEmpty()
             ? widget.property("text").toString()
             : widget.accessibleDescription();
}

bool Driver::has(const QString& caption) const { return lookFor(caption); }

bool Driver::isEnabled(const QString& caption) const {
  const QWidget& widget = control(caption);
  // A widget without a "readOnly" property yields an invalid value, which counts as false.
  return widget.isEnabled() && !widget.property("readOnly").toBool();
}

bool Driver::isChecked(const QString& caption) const { return control(caption).property("checked").toBool(); }

QString Driver::focused() const {
  return QApplication::focusWidget() ? captionOf(*QApplication::focusWidget()) : QString();
}

bool Driver::hasMessage() const { return qobject_cast<QMessageBox*>(topWindow()); }

QMessageBox::Icon Driver::messageIcon() const {
  const auto* box = qobject_cast<QMessageBox*>(topWindow());
  if (!box) fail("no message");
  return box->icon();
}

QString Driver::answer(QMessageBox::StandardButton button) {
  const auto* box = qobject_cast<QMessageBox*>(topWindow());
  if (!box || !box->button(button)) fail("no such message");
  // Read before the click, after which the box may be gone.
  QString text = box->text();
  clickAt(*box->button(button), {8, 8});
  return text;
}

QStringList Driver::errors() {
  const auto* list = title().startsWith("錯誤訊息") ? front()->findChild<QListWidget*>() : nullptr;
  if (!list) fail("no error list");
  QStringList lines;
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  key(Qt::Key_Escape);
  return lines;
}

QString Driver::chooseFile(const QString& path) {
  auto* dialog = qobject_cast<QFileDialog*>(topWindow());
  if (!dialog) fail("no file dialog");
  // The object name of the input line in Qt's own file dialog; a native dialog has no such child.
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  const QString offered = dialog->directory().filePath(name->text());
  if (!path.isEmpty()) run([=] { name->setText(path); });
  key(Qt::Key_Return);
  return offered;
}

QStringList Driver::clippedBoxes() const {
  QStringList clipped;
  for (const QLineEdit* edit : front()->findChildren<QLineEdit*>()) {
    // An editor inside a table or list is left out: its parent is the viewport, and the parent of
    // that is the view.
    if (!edit->isVisible() || qobject_cast<QAbstractItemView*>(edit->parentWidget()->parentWidget()))
      continue;
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    const QRect room =
        edit->style()
            ->subElementRect(QStyle::SE_LineEditContents, &frame, edit)
            .marginsRemoved(edit->textMargins());
    constexpr int kMargins = 2 * 2;  // which the box keeps on either side of its text
    if (edit->fontMetrics().horizontalAdvance(edit->displayText()) > room.width() - kMargins)
      clipped << edit->displayText();
  }
  return clipped;
}

void Driver::screenshot(const QString& name) const {
  const QString path = picturePath("screen-" + name + ".png");
  if (path.isEmpty()) return;
  QPixmap picture = window_.grab();
  QWidgetList dialogs;
  // Follows the parents from the top window down to the main one. Each is put in front of the
  // list, so the lowest is painted first and the others cover it.
  for (QWidget* top = topWindow(); top && top != &window_;
       top = top->parentWidget() ? top->parentWidget()->window() : nullptr) {
    dialogs.prepend(top);
  }
  QPainter painter(&picture);
  for (QWidget* dialog : dialogs) {
    // Where it stands over the main window, with the frame that a window manager would draw.
    const QRect place(window_.mapFromGlobal(dialog->mapToGlobal(QPoint())), dialog->size());
    // The frame reaches 2 pixels beyond the sides and bottom and 26 above for the title: a dialog
    // of 300 by 200 at (100, 100) gets one of 304 by 228 at (98, 74).
    painter.fillRect(place.adjusted(-2, -26, 2, 2), dialog->palette().highlight());
    painter.setPen(Qt::white);
    painter.drawText(
        QRect(place.left(), place.top() - 26, place.width(), 26), Qt::AlignCenter, dialog->windowTitle());
    painter.drawPixmap(place.topLeft(), dialog->grab());
  }
  picture.save(path);
}

// Every print goes to the same file whatever name is asked for, so its content has to be read
// before the next print.
std::unique_ptr<QPrinter> PaperTray::open(const QString&) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFileName(pdf);
  return printer;
}

Desk::Desk() : printers(home.filePath("paper.pdf")), window(station, printers, allScreens()), ui(window) {
  window.buildMenu(editions().front());
  // A fixed size, on which the results of wholeColumns() and clippedBoxes() depend.
  window.resize(1366, 740);
  ui.run([this] { window.show(); });
}

void Desk::open(const QString& screen) {
  for (const MenuPad& pad : editions().front().pads) {
    // The first bar that opens the screen is taken, in the order of the first edition's pads, and
    // chosen through the menu as a user would.
    const auto bar = std::ranges::find(pad.bars, screen, &MenuBar::opens);
    if (bar != pad.bars.end()) return ui.menu(pad.prompt, bar->prompt);
  }
  throw std::runtime_error("no bar opens " + screen.toStdString());
}

QString Desk::print() {
  const auto* heading = ui.title() == "報表輸出" ? ui.front()->findChild<QGroupBox*>() : nullptr;
  // Copied before the click on the printer button, which may close the dialog and its group box
  // with it.
  const QString title = heading ? heading->title() : QString();
  ui.click("印表機輸出");
  if (ui.title() == "報表輸出") ui.click("取消");
  picturePdf(printers.pdf, title);
  return pdfText(printers.pdf);
}

QString Desk::writeDiskette() {
  ui.click("確定");
  return ui.ok();
}

}  // namespace qorin::test
