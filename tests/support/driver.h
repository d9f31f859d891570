#pragma once

#include <QMessageBox>

#include "shell/screens/mainwindow.h"
#include "support/fiber.h"
#include "support/office.h"

class QTableView;

namespace qorin::test {

/// Uses the program as a person does: finds controls by their captions, sends real keys and clicks,
/// and answers the real dialogs. Captions are given without colon or access key; "數量#2" is the
/// second of that name. Whatever cannot be found fails the test, saying what is on the screen.
class Driver {
 public:
  explicit Driver(MainWindow& window);
  ~Driver();

  /// Closes every dialog and screen, asking nothing. Fails the test if a message is left unanswered.
  void closeAll();

  /// Runs anything that may open a dialog, and returns when the program waits for the user.
  void run(const std::function<void()>& work);
  /// For work that waits on an outside program.
  void waitUntil(const std::function<bool()>& done);

  /// Chooses a bar by its keys: menu("A.基本資料", "5.貨品資料").
  void menu(const QString& pad, const QString& bar);
  bool isMenuEnabled(const QString& pad, const QString& bar = {}) const;
  QStringList menuPrompts(const QString& pad = {}) const;

  /// Into whatever has the focus; \t is Tab and \n is Enter.
  void type(const QString& text);
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void alt(char letter) { key(Qt::Key(letter), Qt::AltModifier); }
  /// A button, tick, option or box, with the mouse.
  void click(const QString& caption);
  void doubleClick(const QString& caption);
  /// Clicks the box, types over what it holds, and leaves it with Tab.
  void fill(const QString& caption, const QString& text);
  /// From the open list of a combo; without a caption, of the one that has the focus.
  void choose(const QString& caption, const QString& value);
  void page(const QString& title);
  /// Grids count from 0 among those on view. A column of buttons has the heading "", or their caption.
  void clickCell(int row, const QString& heading, int grid = 0, Qt::MouseButton button = Qt::LeftButton);

  /// The caption of the screen or dialog in front; empty when there is none.
  QString title() const;
  QString text(const QString& caption) const;
  bool has(const QString& caption) const;
  bool isEnabled(const QString& caption) const;
  bool isChecked(const QString& caption) const;
  bool isPageEnabled(const QString& title) const;
  /// The caption of the control that has the focus.
  QString focused() const;
  /// Each row as the cells under these headings (all, when none is given) joined by "|".
  QStringList rows(const QStringList& headings = {}, int grid = 0) const;
  int currentRow(int grid = 0) const;
  /// The headings of the columns that are wholly on view, each with every cell's text whole in it.
  QStringList wholeColumns(int grid = 0) const;
  bool isCellEnabled(int row, const QString& heading, int grid = 0) const;
  QWidget* front() const;

  /// Each answers the text of the message box on view and closes it with that button.
  QString ok() { return answer(QMessageBox::Ok); }
  QString yes() { return answer(QMessageBox::Yes); }
  QString no() { return answer(QMessageBox::No); }
  QString answer(QMessageBox::StandardButton button);
  bool hasMessage() const;
  /// The icon of the message box on view.
  QMessageBox::Icon messageIcon() const;
  /// The lines of the error list on view, which it closes.
  QStringList errors();
  /// The timed notices shown since the last call. They are closed without waiting.
  QStringList notices() { return std::exchange(notices_, {}); }
  /// Answers the file dialog on view with the path (the one offered, when empty), and answers the one
  /// offered.
  QString chooseFile(const QString& path = {});

  /// The whole screen as a picture, when QORIN_PICTURES names a folder.
  void screenshot(const QString& name) const;
  /// The texts of the boxes on view in front that their box cannot show whole; the editor of a grid
  /// cell is left to the grid.
  QStringList clippedBoxes() const;

 private:
  QWidget* topWindow() const;
  QWidget* lookFor(const QString& caption) const;
  QWidget& control(const QString& caption) const;
  QTableView& gridAt(int grid) const;
  QAction* menuAction(const QString& pad, const QString& bar) const;
  void clickAt(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton, bool twice = false);
  [[noreturn]] void fail(const QString& what) const;

  MainWindow& window_;
  EventFiber fiber_;
  QStringList notices_;
  std::unique_ptr<QObject> noticeWatch_;
};

/// One printer, whose paper is a PDF file.
class PaperTray : public Printers {
 public:
  explicit PaperTray(QString file) : pdf(std::move(file)) {}
  QStringList installed() const override { return names; }
  QString defaultprinter() const override { return names.value(0); }
  std::unique_ptr<QPrinter> open(const QString& name) override;

  QString pdf;
  QStringList names = {"測試印表機"};
};

/// The running program on a fresh folder, with SUPERVISOR logged in to the full edition.
class Desk : public Office {
 public:
  Desk();

  /// Gives the user who is logged in another right.
  void setRight(int number, Access access) { station.osystem.rights.at(number) = access; }
  /// Opens the screen of that name from the menu.
  void open(const QString& screen);
  /// Prints from the output dialog on view, which it closes, and answers the text of the pages.
  QString print();
  /// Answers the drive dialog on view with drive A, and the completion notice.
  QString writeDiskette();

  PaperTray printers;
  MainWindow window;
  Driver ui;
};

class ScreenTest : public testing::Test, public Desk {};

}  // namespace qorin::test
