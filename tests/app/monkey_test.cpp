// Seeded random keys and clicks in every screen: whatever a user does, no fault of the program shows.

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTableView>

#include "billing/trade.h"
#include "shell/forms/input.h"

namespace qorin::test {
namespace {

/// A row or two in every room, so that each screen has something it could change.
void seedEveryRoom(Office& office) {
  // Comes first, because the vouchers at the end are made out to the partners C1 and S1.
  setUpTrade(office);
  office.add(
      "emp",
      {{"員工代號", "E1"},
       {"姓名", "王小明"},
       {"公司編號", "01"},
       {"basic01", 40'000},
       {"到職日期", Date::roc(110, 1, 1)}});
  office.add(
      "chkobook",
      {{"起始票號", "KX0000001"}, {"終止票號", "KX0000009"}, {"付款銀行編號", "01"}, {"票別", "支票"}});
  office.add("chki", {{"序號", "000001"}, {"票據號碼", "CA1"}, {"票據金額", 5}, {"存款銀行", "01"}});
  office.add(
      "rmts",
      {{"匯款編號", "000001"},
       {"匯款金額", 5},
       {"付款行庫", "8880010"},
       {"收款人帳號", "1"},
       {"收款人戶名", "甲"},
       {"申請人", "乙"}});
  office.add("logfile", {{"交易號碼", "0001"}, {"交易名稱", "轉帳"}, {"交易代碼", "TRF8"}});
  office.add(
      "medias",
      {{"轉帳編號", "000001"},
       {"交易金額", 5},
       {"轉帳帳號", "00110000010"},
       {"摘要", "薪資"},
       {"交易別", "入帳"},
       {"已存入磁片", true},
       {"交易號碼", "0001"}});
  // Sales and purchases take the same path: a voucher dated in month 12, then the bills generated
  // for month 12, then a line added to the first bill. The line takes its number from the stored
  // bill, so the bill has to exist by then.
  for (const auto& [side, partner] : {std::pair{&billing::sales(), "C1"}, {&billing::purchases(), "S1"}}) {
    addVoucher(office, *side, "V1", partner, Date::roc(115, 12, 1), 100);
    generate(office.db(), *side, 12);
    const Row bill = office.db().from(side->bills).first().value();
    office.add(side->billLines, {{"帳單編號", bill["帳單編號"]}, {"項次", "01"}});
  }
}

class Monkey : public ScreenTest, public testing::WithParamInterface<int> {
 protected:
  // Each pad gets its own repeatable sequence: QORIN_SEED 3 and pad 6 give seed 306. Unset, the
  // variable counts as 0 and the seed is the pad's position. The factor 100 keeps seeds apart as
  // long as positions stay below 100.
  Monkey() : random_(quint32(qEnvironmentVariableIntValue("QORIN_SEED") * 100 + GetParam())) {
    seedEveryRoom(*this);
  }

  template <typename Choices>
  auto anyOf(const Choices& choices) {
    // The choices must not be empty, since bounded(n) draws from 0 to n - 1.
    return choices[random_.bounded(int(std::size(choices)))];
  }

  void answerMessage() {
    const QString text = ui.front()->property("text").toString();
    // A message with this text counts as a fault of the program; other messages are ordinary
    // answers to odd input.
    EXPECT_THAT(text, Not(Has("未預期"))) << ui.front()->parentWidget()->windowTitle().toStdString();
    // One time in three the answer is N, otherwise Return takes the default button.
    ui.key(random_.bounded(3) == 0 ? Qt::Key_N : Qt::Key_Return);
  }

  void clickAButton() {
    QStringList captions;
    for (const auto* button : ui.front()->findChildren<QAbstractButton*>()) {
      const QString caption =
          plainLabel(button->accessibleName().isEmpty() ? button->text() : button->accessibleName());
      // The driver finds buttons by caption, so a button stays out unless the driver can find that
      // caption and reports it enabled.
      if (!caption.isEmpty() && button->isVisible() && ui.has(caption) && ui.isEnabled(caption))
        captions << caption;
    }
    if (!captions.isEmpty()) ui.click(anyOf(captions));
  }

  // One random action. Of the 20 values of the dice, 0 is Escape, 1 to 10 a key, 11 Ctrl+PageDown,
  // 12 to 15 a button and 16 to 19 a typed text. A message, a file dialog or an open popup takes
  // precedence over the dice.
  void step() {
    static constexpr Qt::Key kKeys[] = {
        Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,
        Qt::Key_Down,   Qt::Key_F1,     Qt::Key_F3,     Qt::Key_F4,      Qt::Key_Space,
        Qt::Key_Delete, Qt::Key_End,    Qt::Key_PageUp, Qt::Key_Right};
    static constexpr const char* kTexts[] = {
        "1", "01", "12", "-5", "999999999999", "c1", "s1", "e1", "p1", "1151226", "8880010", "許功蓋"};
    const int dice = random_.bounded(20);
    if (ui.hasMessage()) return answerMessage();
    // Nothing may be saved outside the test's folder.
    if (qobject_cast<QFileDialog*>(ui.front()) || dice == 0) return ui.key(Qt::Key_Escape);
    if (QApplication::activePopupWidget() || dice < 11) return ui.key(anyOf(kKeys));
    if (dice == 11) return ui.key(Qt::Key_PageDown, Qt::ControlModifier);
    if (dice < 16) return clickAButton();
    for (const QChar character : QString(anyOf(kTexts))) {
      // A character may bring up a message; the rest of the text is then dropped, so that it does
      // not answer the message by accident.
      if (!ui.hasMessage()) ui.type(character);
    }
  }

 private:
  QRandomGenerator random_;
};

TEST_P(Monkey, MeetsNoFaultOfTheProgram) {
  // QORIN_STEPS can raise the number of steps but not lower it below 60.
  const int steps = std::max(qEnvironmentVariableIntValue("QORIN_STEPS"), 60);
  for (const MenuBar& bar : editions().front().pads.at(GetParam()).bars) {
    if (bar.prompt.isEmpty() || bar.opens == "logout") continue;
    SCOPED_TRACE(bar.opens.toStdString());
    // When an action has closed the screen, the next step opens it again, and that counts as a
    // step.
    for (int done = 0; done < steps; ++done) ui.front() ? step() : open(bar.opens);
    while (ui.hasMessage()) answerMessage();
    ui.closeAll();
  }
}

INSTANTIATE_TEST_SUITE_P(Pads, Monkey, testing::Values(0, 1, 2, 3, 4, 5, 6, 8));

// Every bar of the full edition with every right read-only: each button, in the screen and in the
// dialogs it opens, with every question answered Yes, leaves the stored data as it was.
class ReadOnlyBars : public ScreenTest, public testing::WithParamInterface<int> {
 protected:
  // The rooms are filled before the rights are cut down to read-only.
  ReadOnlyBars() {
    seedEveryRoom(*this);
    station.osystem.rights.fill(Access::ReadOnly);
  }

  // A snapshot of both databases, by table name, with each row as its printed fields joined by a
  // bar. Two snapshots can be compared directly, and a difference names its table.
  std::map<QString, QStringList> everything() {
    std::map<QString, QStringList> seen;
    for (Database* each : {&db(), &station.checks()}) {
      for (const Table& table : each->catalog()) {
        QStringList& rows = seen[table.name().text()];
        for (const Row& row : each->from(table.name()).all()) {
          QStringList values;
          for (const Field& field : table.fields()) values << row.printed(field.name);
          rows << values.join(u'|');
        }
      }
    }
    return seen;
  }

  /// The headings of each grid on view, in the order in which the driver counts them.
  std::vector<QStringList> gridsOnView() const {
    QList<QTableView*> views = ui.front()->findChildren<QTableView*>();
    views.removeIf([](const QTableView* view) { return !view->isVisible(); });
    // Positions are taken relative to the front window, because grids inside different parents
    // have coordinates that cannot be compared.
    const auto place = [this](const QTableView* view) { return view->mapTo(ui.front(), QPoint()); };
    // Sorted from top to bottom, then from left to right. The index in this order is the grid
    // number that clickCell receives.
    std::ranges::stable_sort(
        views, {}, [&](const QTableView* view) { return std::pair(place(view).y(), place(view).x()); });
    std::vector<QStringList> grids;
    for (const QTableView* view : views) {
      QStringList& headings = grids.emplace_back();
      for (int column = 0; column < view->model()->columnCount(); ++column)
        headings << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    return grids;
  }

  QStringList enabledBoxes() const {
    QStringList captions;
    for (QWidget* widget : ui.front()->findChildren<QWidget*>()) {
      const auto* line = qobject_cast<QLineEdit*>(widget);
      const auto* memo = qobject_cast<QPlainTextEdit*>(widget);
      const bool editable =
          (line && !line->isReadOnly()) || (memo && !memo->isReadOnly()) || qobject_cast<QComboBox*>(widget);
      const QString caption = plainLabel(widget->accessibleName());
      // Boxes are later found again by caption, so one without a caption is left out and a
      // repeated caption is listed once.
      if (editable && widget->isVisible() && widget->isEnabled() && !caption.isEmpty() &&
          !captions.contains(caption) && ui.has(caption))
        captions << caption;
    }
    return captions;
  }

  QStringList enabledButtons() const {
    QStringList captions;
    for (const auto* button : ui.front()->findChildren<QAbstractButton*>()) {
      const QString caption =
          plainLabel(button->accessibleName().isEmpty() ? button->text() : button->accessibleName());
      if (!caption.isEmpty() && button->isVisible() && !captions.contains(caption) && ui.has(caption) &&
          ui.isEnabled(caption))
        captions << caption;
    }
    return captions;
  }

  /// Answers Yes to each question and presses the buttons of each dialog the screen puts up.
  void followUp(const QWidget* screen) {
    // The limit of 30 keeps a dialog that comes back again and again from holding up the test.
    // With nullptr for the screen, the loop goes on until no window is left or the limit is
    // reached.
    for (int step = 0; step < 30 && ui.front() && ui.front() != screen; ++step) {
      if (ui.hasMessage()) {
        const auto* box = qobject_cast<QMessageBox*>(ui.front());
        // Yes is the answer most likely to write. A box without it gets Ok if it has that button,
        // otherwise No.
        box->button(QMessageBox::Yes)
            ? void(ui.yes())
            : void(ui.answer(
                  box->standardButtons().testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No));
        continue;
      }
      // These two dialogs are left with Escape and their buttons are not pressed.
      if (qobject_cast<QFileDialog*>(ui.front()) || ui.title() == "報表輸出") {
        ui.key(Qt::Key_Escape);
        continue;
      }
      const QStringList buttons = enabledButtons();
      if (buttons.isEmpty()) return ui.key(Qt::Key_Escape);
      // The step number moves through the buttons: with three of them, step 4 presses the one at
      // index 1. Answered messages count as steps too.
      ui.click(buttons.at(step % buttons.size()));
    }
  }
};

TEST_P(ReadOnlyBars, NothingWritesAnything) {
  // Taken once, before the first bar. Each attempt compares with it, so the test stops at the
  // first difference; otherwise later attempts would be blamed for the same change.
  const auto before = everything();
  const MenuPad& pad = editions().front().pads.at(GetParam());
  for (const MenuBar& bar : pad.bars) {
    // A bar that no right guards, such as the work calendar or the directory load, writes for anyone.
    if (bar.prompt.isEmpty() || bar.right < 0 || (bar.right == 0 && pad.right == 0)) continue;
    // Each try starts on a fresh screen at the page it names: a button, a key, or typing through it.
    const auto attempt = [&](const QString& page, const QString& what, const std::function<void()>& act) {
      SCOPED_TRACE((bar.opens + " / " + page + " / " + what).toStdString());
      open(bar.opens);
      while (ui.hasMessage()) ui.yes();
      QWidget* screen = ui.front();
      if (screen && !page.isEmpty()) ui.page(page);
      // Turning the page may itself bring up a dialog or close the screen; the action is then
      // skipped, but the data is still compared.
      if (screen && ui.front() == screen) {
        act();
        followUp(screen);
        // Leaving the screen is part of the attempt, since closing can raise questions of its own.
        // They are answered by the same rules before the data is compared.
        if (ui.front() == screen) ui.key(Qt::Key_Escape);
        followUp(nullptr);
      }
      ui.closeAll();
      const auto after = everything();
      // The loop reports which table changed, and the result below tells the caller whether to go
      // on.
      for (const auto& [table, rows] : after) EXPECT_EQ(rows, before.at(table)) << table.toStdString();
      return after == before;
    };
    open(bar.opens);
    while (ui.hasMessage()) ui.yes();
    // The empty name stands for the page on which the screen opens; the tabs from position 1 on
    // are added by name.
    QStringList pages = {QString()};
    if (ui.front()) {
      for (const auto* tabs : ui.front()->findChildren<QTabBar*>())
        for (int position = 1; position < tabs->count(); ++position) pages << tabs->tabText(position);
    }
    ui.closeAll();
    for (const QString& page : pages) {
      open(bar.opens);
      while (ui.hasMessage()) ui.yes();
      if (!ui.front()) break;
      if (!page.isEmpty()) ui.page(page);
      // The captions are collected first and the screen is closed, because each button is then
      // tried on a fresh screen of its own.
      const QStringList buttons = enabledButtons();
      ui.closeAll();
      for (const QString& button : buttons) {
        if (!attempt(page, button, [&] {
              // Checked again, because the new screen may not offer the button in the same state.
              if (ui.has(button) && ui.isEnabled(button)) ui.click(button);
            }))
          return;
      }
      for (const Qt::Key key :
           {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9,
            Qt::Key_F10, Qt::Key_F11, Qt::Key_F12, Qt::Key_Delete}) {
        if (!attempt(page, QKeySequence(key).toString(), [&] { ui.key(key); })) return;
      }
      open(bar.opens);
      while (ui.hasMessage()) ui.yes();
      if (!page.isEmpty()) ui.page(page);
      const std::vector<QStringList> grids = gridsOnView();
      ui.closeAll();
      for (int grid = 0; grid < int(grids.size()); ++grid) {
        // In the first row, each column is clicked and typed into. The grid must still have the
        // same headings before each click, or its number could mean another grid.
        if (!attempt(page, "grid " + QString::number(grid), [&] {
              QWidget* screen = ui.front();
              for (const QString& heading : grids.at(grid)) {
                // Enter on a browse row turns to the edit page, which has no grid.
                if (ui.front() != screen || int(gridsOnView().size()) <= grid ||
                    gridsOnView().at(grid) != grids.at(grid))
                  break;
                ui.clickCell(0, heading, grid);
                followUp(screen);
                if (ui.front() == screen) ui.type("9\n");
                followUp(screen);
              }
            }))
          return;
      }
      if (!attempt(page, "typing", [&] {
            QWidget* screen = ui.front();
            // Types into the focused box, presses Space and tabs on, up to 40 times. It stops once
            // another window is in front, and the screen is checked before each key for the same
            // reason.
            for (int box = 0; box < 40 && ui.front() == screen; ++box) {
              ui.type("9");
              if (ui.front() == screen) ui.key(Qt::Key_Space);
              if (ui.front() == screen) ui.key(Qt::Key_Tab);
              followUp(screen);
            }
          }))
        return;
      // Boxes that Tab passes by, one at a time.
      open(bar.opens);
      while (ui.hasMessage()) ui.yes();
      if (!page.isEmpty()) ui.page(page);
      const QStringList boxes = enabledBoxes();
      ui.closeAll();
      for (const QString& box : boxes) {
        if (!attempt(page, box, [&] {
              if (!ui.has(box) || !ui.isEnabled(box)) return;
              ui.click(box);
              // The Tab leaves the box, so that whatever the screen does on leaving it happens
              // within the attempt.
              if (!ui.hasMessage()) ui.type("9\t");
            }))
          return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pads, ReadOnlyBars, testing::Values(0, 1, 2, 3, 4, 5, 6, 8));

}  // namespace
}  // namespace qorin::test
