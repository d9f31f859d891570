/*
 * Drives small forms defined here, and a few real screens, with keys and clicks, and checks where
 * the focus goes, which rules run and what reaches the database. The forms write a note into the
 * fixture's trace whenever a rule, hook or button of interest runs, and takeTrace hands the notes
 * over and empties the list. ui.run comes back while a dialog is still open, so results are read
 * only after the keys that close it. Rows or rights that a form should find at its start are set
 * up before it is opened; changes made after that play the part of another workstation.
 */
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>

#include "shell/dialogs/getlist.h"
#include "shell/dialogs/iqform.h"
#include "shell/dialogs/listedit.h"
#include "shell/dialogs/parameters.h"
#include "shell/forms/baseform.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

/// A voucher screen in small, which notes each rule that runs.
class Voucher : public baseform {
 public:
  // The rules keep a reference to trace, so the caller's list must outlive the form.
  Voucher(Context& context, QStringList& trace, Numbering numbering)
      : baseform(
            context,
            {.caption = "單據",
             .dbf = "out",
             .key = {"出貨單號"},
             .使用權限系統編碼 = 11,
             .cviews = "出貨明細view",
             .autoserialno = numbering}) {
    // The note is written before the value is judged, so a refused attempt to leave is counted as
    // well.
    const auto invoiceRule = [this, &trace] {
      trace << "left " + row().text("發票號碼");
      return row().text("發票號碼") != "BAD" || refuse("不可");
    };
    const Picker goods = help(*this, [this] {
      return PickList{"貨品", database().from("pro"), {"貨品編號", "品名規格"}};
    });
    // The rule reaches the grid through this because lines_ gets its value only in the next
    // statement; a copy of the pointer taken here would be unset. The lines are computed before
    // the sign is checked, so that happens for a refused quantity too.
    const auto quantityRule = [this] {
      lines_->compute();
      return !lines_->current()->number("數量").isNegative() || refuse("負數");
    };
    lines_ = linesGrid(
        {.criticalfield = "貨品編號",
         .maxitemno = 3,
         .scanmethod = [this] { row().set("合計金額", lines().sum("數量")); }},
        {{"NO", "項次"},
         box("貨品", "貨品編號").lookup(goods),
         "單位",
         box("數量", "數量").onLeave(quantityRule)});
    editPage(
        "資料維護",
        {
            {keyBox("單號:", "出貨單號"), box("日期:", "出貨日期")},
            {box("發票:", "發票號碼").onLeave(invoiceRule).lookup(goods), box("折讓:", "折讓金額")},
            {options("稅別:", "稅額型態", {"應稅", "免稅"}), check("自動編號", "出貨單自動編號").setting()},
            {box("分支:", "分支機構").mask("999-99"), shown("合計:", "合計金額"),
             button("動作(&Q)", [&trace] { trace << "acted"; })},
            {lines_},
        });
    browsePage("瀏覽", {"出貨單號", "出貨日期", relatedColumn("客戶", "cus", {"客戶編號"}, "簡稱")});
  }

 private:
  // Set once in the constructor and read by the quantity rule, which must not run before that.
  grid1* lines_;
};

/// A bill screen in small that starts without a row: its boxes wait for 新增, and the focus for 離開.
class Bills : public baseform {
 public:
  explicit Bills(Context& context)
      : baseform(context, {.caption = "帳單", .dbf = "out", .key = {"出貨單號"}, .newWhenEmpty = false}) {
    editPage("資料維護", {{keyBox("單號:", "出貨單號"), box("日期:", "出貨日期"), box("發票:", "發票號碼")},
                          {box("折讓:", "折讓金額"), box("合計:", "合計金額")}});
  }
};

class Forms : public ScreenTest {
 protected:
  void openVoucher(baseform::Numbering numbering = baseform::Numbering::Typed) {
    ui.run([=, this] {
      window.open("單據", [&] { return std::make_unique<Voucher>(window.context(), trace, numbering); });
    });
  }
  // Keys are padded to four digits so that their text order is also their number order: 2 becomes
  // 0002 and sorts before 0010. This holds up to 9999. The rows go in with one transaction.
  void addVouchers(int count) {
    Transaction transaction(db());
    for (int n = 1; n <= count; ++n)
      db().insert("out", {{"出貨單號", QString::number(n).rightJustified(4, u'0')}});
    transaction.commit();
  }
  // Leaves an empty list behind, so that an expectation sees only what was noted since the call
  // before it.
  QStringList takeTrace() { return std::exchange(trace, {}); }

  QStringList trace;
};

TEST_F(Forms, ABoxIsLeftOnceHoweverItIsLeftAndBeforeTheButtonActs) {
  openVoucher();
  // The ways run one after another on the same form. Each pass expects "left X" and not "left XX",
  // so typing after the click has to replace the X of the pass before. In the last way the button
  // acts twice, but the rule runs only for the first press.
  const std::pair<std::function<void()>, QStringList> ways[] = {
      {[&] { ui.type("\t"); }, {"left X"}},
      {[&] { ui.type("\n"); }, {"left X"}},
      {[&] { ui.key(Qt::Key_Backtab, Qt::ShiftModifier); }, {"left X"}},
      {[&] { ui.click("日期"); }, {"left X"}},
      {[&] { ui.click("免稅"); }, {"left X"}},
      {[&] { ui.clickCell(0, "貨品"); }, {"left X"}},
      {[&] { ui.click("動作"); }, {"left X", "acted"}},
      {[&] { ui.alt('Q'), ui.alt('Q'); }, {"left X", "acted", "acted"}},
  };
  for (const auto& [leave, expected] : ways) {
    ui.click("發票");
    ui.type("X");
    leave();
    EXPECT_EQ(takeTrace(), expected);
  }
}

TEST_F(Forms, AScreenLargerThanTheWorkspaceScrollsToEveryBox) {
  window.resize(440, 260);
  openVoucher();
  // The front widget lies inside the screen's window, and that window's parent is the workspace;
  // the window must not stick out of it.
  const QWidget* screen = ui.front()->parentWidget();
  EXPECT_TRUE(QRect({}, screen->parentWidget()->size()).contains(screen->geometry()));
  // It opens at its top left, and a box comes into view with its caption.
  const auto* frame = qobject_cast<const QAbstractScrollArea*>(ui.front());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->horizontalScrollBar()->value() + frame->verticalScrollBar()->value(), 0);
  // A widget partly scrolled away has a visible region smaller than itself, so equal sizes mean
  // that it is in view whole.
  const auto whole = [](const QWidget* widget) {
    return widget->visibleRegion().boundingRect().size() == widget->size();
  };
  // Collects the names instead of stopping at the first, so that a failure shows which boxes
  // stayed out of view.
  QStringList unreached;
  for (int stop = 0; stop < 8; ++stop) {
    const QWidget* box = QApplication::focusWidget();
    const auto* caption = box->property("caption").value<QWidget*>();
    if (!whole(box) || (caption && !whole(caption))) unreached << ui.focused();
    ui.type("\t");
  }
  EXPECT_EQ(unreached, QStringList());
}

TEST_F(Forms, AScreenLargerThanTheWorkspaceOpensAtItsTopLeftThoughItsFocusIsOnAFarButton) {
  window.resize(300, 200);
  ui.run([this] { window.open("帳單", [this] { return std::make_unique<Bills>(window.context()); }); });
  ASSERT_EQ(ui.focused(), "離開");
  const auto* frame = qobject_cast<const QAbstractScrollArea*>(ui.front());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->horizontalScrollBar()->value() + frame->verticalScrollBar()->value(), 0);
  // Once the user moves the focus, a button is followed as a box is.
  ui.alt('A');
  ui.key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(ui.focused(), "離開");
  const QWidget* button = QApplication::focusWidget();
  EXPECT_EQ(button->visibleRegion().boundingRect().size(), button->size());
}

TEST_F(Forms, ARuleThatKeepsTheFocusStopsButtonsButNotEsc) {
  openVoucher();
  ui.click("發票");
  ui.type("BAD");
  // A button, a box, a check box and the save button: each click must give one refusal, leave the
  // focus in the box and do nothing else. Hence exactly four notes, and a check box that is still
  // clear.
  for (const char* target : {"動作", "日期", "自動編號", "存檔"}) {
    ui.click(target);
    EXPECT_EQ(ui.ok(), "不可");
    EXPECT_EQ(ui.focused(), "發票");
  }
  EXPECT_EQ(takeTrace(), QStringList(4, "left BAD"));
  EXPECT_FALSE(ui.isChecked("自動編號"));
  // Esc must lead to the question about saving and not to the rule's message, or a user with a bad
  // value could not get out of the screen.
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.no(), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.title(), "");
}

TEST_F(Forms, LookupsMessagesAndOtherWindowsAreNotLeaving) {
  add("pro", {{"貨品編號", "P1"}});
  openVoucher();
  ui.click("發票");
  // Named by place and code, for a font that cannot draw it; the box keeps what it had.
  for (const auto& [typed, named] :
       {std::pair{"A堃", "第 2 個字「堃」(U+5803)"}, {"𠀀", "第 2 個字「𠀀」(U+20000)"}}) {
    ui.type(QString::fromUtf8(typed));
    EXPECT_EQ(ui.ok(), QString::fromUtf8(named) + " 不是 Big5 的字，銀行無法收受，請改用其他字.");
  }
  EXPECT_EQ(ui.text("發票"), "A");
  ui.key(Qt::Key_Backspace);
  ui.key(Qt::Key_F1);
  ui.type("\n");
  // The lookup has put P1 into the box and another window has come and gone, but the user has not
  // moved on, so the rule has not run. It runs once, with the looked-up value, at the Enter below.
  open("a5貨品資料");
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(takeTrace(), QStringList());
  EXPECT_EQ(ui.focused(), "發票");
  ui.type("\n");
  EXPECT_EQ(takeTrace(), QStringList{"left P1"});
}

TEST_F(Forms, EnterOnTheLastBoxLeadsToSaveAndTheButtonShowsIt) {
  open("a5貨品資料");
  ui.type("P1\n螺絲\n\n\n\n");
  EXPECT_EQ(ui.focused(), "存檔");
  const auto looks = [this] {
    for (QPushButton* button : ui.front()->findChildren<QPushButton*>())
      if (button->text() == "存檔(&S)") return button->grab().toImage();
    return QImage();
  };
  // The two pictures are of the same button with and without the focus; if they were equal, the
  // user could not see that the next Enter saves.
  const QImage focused = looks();
  ui.click("單價");
  EXPECT_NE(focused, looks());
  // One Enter leaves the price box and the next presses the button that then has the focus, which
  // gives a single save.
  ui.type("\n\n");
  EXPECT_EQ(ui.notices(), QStringList{"存檔成功!"});
}

// Three boxes that differ in how they are reached and what they note: the first has a lookup and
// notes typing, the second is passed over by Tab and notes leaving, the third is plain.
class Address : public Form {
 public:
  Address(Context& context, QStringList& trace)
      : Form(context, {.caption = "地址", .variables = {C("縣市", 6), C("區", 6), C("路", 6)}}) {
    // The value is filled up with two wide blanks; the box must show 台 without them.
    vars().set("縣市", "台　　");
    const Picker taipei = [](const Value&) { return Value("台北"); };
    content({{box("縣市:", "縣市").lookup(taipei).onTyped([&trace] { trace << "typed"; })},
             {box("區:", "區").noTab().onLeave([&trace] { trace << "left"; })},
             {box("路:", "路")}});
  }
};

TEST_F(Forms, TypingCountsEvenWithoutAChangeAndArrowsReachWhatTabPassesBy) {
  ui.run([this] { Address(window.context(), trace).exec(); });
  EXPECT_EQ(ui.text("縣市"), "台");
  ui.key(Qt::Key_F1);
  ui.type("\t");
  // A value from the lookup does not count as typing, and Tab skips 區, so neither rule has run.
  EXPECT_EQ(takeTrace(), QStringList());
  EXPECT_EQ(ui.focused(), "路");
  ui.key(Qt::Key_Up);
  EXPECT_EQ(ui.focused(), "區");
  ui.key(Qt::Key_Up);
  // The box already holds 台北 from the lookup, so the text does not change, yet it was typed and
  // must be noted. The list has no "left" either: the arrow went through 區 without anything being
  // typed there.
  ui.type("台北");
  ui.key(Qt::Key_Down);
  EXPECT_EQ(takeTrace(), QStringList{"typed"});
  ui.type("中");
  ui.key(Qt::Key_Down);
  EXPECT_EQ(takeTrace(), QStringList{"left"});
}

TEST_F(Forms, ADialogStaysClearOfWhatItsOpenerKeepsInViewWhereTheScreenHasRoom) {
  // Opens the dialog, reads where it stands and closes it again, so the placements do not
  // influence each other. An empty rectangle gives the place it takes when nothing has to stay in
  // view.
  const auto placed = [this](const QRect& inView) {
    ui.run([&] { Address(window.context(), trace).exec({.inView = inView}); });
    const QRect place = ui.front()->frameGeometry();
    ui.key(Qt::Key_Escape);
    return place;
  };
  const QRect usual = placed({});
  const QRect screen = window.screen()->availableGeometry();
  // Both strips are as high as the screen, so moving up or down cannot clear them. The first
  // covers the dialog's left 40 pixels and leaves room to its right; the second reaches to the
  // screen's right edge, so only the left side is free.
  const QRect atLeft(usual.left(), screen.top(), 40, screen.height());
  const QRect atRight(QPoint(usual.right() - 40, screen.top()), screen.bottomRight());
  // Moved the least: to the near side of a strip over its left edge, away from one at the screen's edge.
  const QRect right = placed(atLeft);
  EXPECT_GT(right.left(), atLeft.right());
  EXPECT_EQ(right.top(), usual.top());
  const QRect left = placed(atRight);
  EXPECT_LT(left.right(), atRight.left());
  EXPECT_TRUE(screen.contains(left));
  // With no room anywhere it stands where it would.
  EXPECT_EQ(placed(screen), usual);
}

/// Every kind of place that the focus can be in, with rules that note themselves.
class Order : public Form {
 public:
  Order(Context& context, QStringList& trace)
      : Form(context,
             {.caption = "訂單",
              .variables = {
                  C("客戶", 6), C("備註", 6), C("稅額", 6), C("單位", 6), N("月份", 2), L("急件")}}) {
    const auto noting = [&trace](const QString& name) { return [&trace, name] { trace << name; }; };
    const auto holds = [this](const Name& name, const QString& text) { return vars().text(name) == text; };
    auto* grid = new Grid(
        *this, database().table("pro"),
        {box("貨品", "貨品編號").onLeave(noting("貨品")), box("單價", "單價").onLeave(noting("單價"))});
    // Two rows, so that a test can enter the second one directly and see that the cells before it
    // stay silent.
    for (const char* code : {"A", "B"}) grid->rows().append({{"貨品編號", code}});
    // Read from the current value of 客戶: once LOCK is stored there, the grid turns the focus away
    // and onRefusedEntry shows the notice.
    grid->enterableWhen = [=] { return !holds("客戶", "LOCK"); };
    grid->onRefusedEntry = [] { boxwait("已鎖定"); };
    vars().set("月份", 6);
    // Sends the focus elsewhere from inside a leave rule, which competes with the click that
    // caused the leaving.
    const auto customerRule = [=, this] {
      if (holds("客戶", "JUMP")) focus("稅額");
    };
    page("內容",
         {{box("客戶:", "客戶").onLeave(customerRule)},
          {box("稅額:", "稅額").noTab().onLeave([=] { return !holds("稅額", "BAD") || refuse("不可"); })},
          {box("備註:", "備註"), check("急件", "急件").enabledWhen([=] { return !holds("客戶", "LOCK"); })},
          {combo("單位:", "單位").offering({"個", "箱"}), spin("月份:", "月份", 1, 12)},
          {grid}});
    page("其他", {{caption("無")}});
    buttons({button("動作(&Q)", [this, &trace] { trace << "acted " + vars().text("備註"); })});
    // F7 is taken by the form and does nothing, which gives the input method test a key press that
    // enters no text.
    onKey(Qt::Key_F7, [] {});
  }
};

// Starts with an Order already open. The form is a temporary that lives as long as its exec runs,
// so the tests reach it through ui and not through a pointer.
class Leaving : public Forms {
 protected:
  void SetUp() override {
    ui.run([this] { Order(window.context(), trace).exec(); });
  }
};

TEST_F(Leaving, OnlyTheCellThatTheUserWasInRunsItsRuleAndOnce) {
  ui.clickCell(1, "單價");
  EXPECT_EQ(takeTrace(), QStringList());
  // This is the last cell of the last row, so Tab leaves the grid for the button, and only this
  // cell's rule may run.
  ui.type("\t");
  EXPECT_EQ(takeTrace(), QStringList{"單價"});
  EXPECT_EQ(ui.focused(), "動作");
}

TEST_F(Leaving, AnArrowDoesNotCarryARefusedValuePastItsRule) {
  ui.click("稅額");
  ui.type("BAD");
  // Twice, because a rule that is asked only on the first attempt would let the second arrow
  // through with BAD still in the box.
  for (int n = 0; n < 2; ++n) {
    ui.key(Qt::Key_Down);
    EXPECT_EQ(ui.ok(), "不可");
  }
}

TEST_F(Leaving, TextFromTheInputMethodAloneIsStored) {
  ui.click("備註");
  ui.key(Qt::Key_F7);
  // The text arrives as a committed composition, without any key event for it. The button notes
  // the stored value and not what the box displays, so a box that only showed the text would fail.
  QInputMethodEvent composed;
  composed.setCommitString("急");
  ui.run([&] { QApplication::sendEvent(ui.front()->window()->focusWidget(), &composed); });
  ui.click("動作");
  EXPECT_EQ(takeTrace(), QStringList{"acted 急"});
}

TEST_F(Leaving, AClickOutranksWhereTheRuleSendsTheFocus) {
  ui.type("JUMP");
  // Leaving 客戶 sends the focus to 稅額, but the user has pointed at 備註; the x typed next shows which
  // of the two won.
  ui.click("備註");
  ui.type("x");
  EXPECT_EQ(ui.text("備註"), "x");
}

TEST_F(Leaving, WhatTheRuleLocksTakesNeitherTheClickNorTheFocus) {
  ui.type("LOCK");
  // The click itself makes the user leave 客戶, and that leaving locks the check box. The click must
  // not take effect on a box that was open only when the mouse went down.
  ui.click("急件");
  EXPECT_FALSE(ui.isChecked("急件"));
  ui.click("備註");
  ui.clickCell(0, "貨品");
  EXPECT_EQ(ui.focused(), "備註");
  EXPECT_EQ(ui.notices(), QStringList{"已鎖定"});
  // Tab and Enter towards the grid come back with its notice, and never reach the button beyond it.
  ui.click("月份");
  for (const char* key : {"\t", "\n"}) {
    ui.type(key);
    EXPECT_EQ(ui.notices(), QStringList{"已鎖定"});
    EXPECT_EQ(ui.focused(), "月份");
  }
  // Empty means that no cell rule ran for the refused entries and that the button was not pressed
  // by the Enter.
  EXPECT_EQ(takeTrace(), QStringList());
}

TEST_F(Leaving, TheWheelChangesNothingBehindTheBoxThatHasTheFocus) {
  ui.choose("單位", "個");
  ui.click("客戶");
  for (QWidget* under : {ui.front()->findChild<QWidget*>("單位"), ui.front()->findChild<QWidget*>("月份"),
                         static_cast<QWidget*>(ui.front()->findChild<QTabBar*>())}) {
    // One notch towards the user. A box that took it would go from 個 to 箱 or from 6 to 5, and the
    // tab bar would turn to the other page, away from the box with the focus.
    QWheelEvent turn({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    ui.run([&] { QApplication::sendEvent(under, &turn); });
    EXPECT_EQ(ui.focused(), "客戶");
    EXPECT_EQ(ui.text("單位") + ui.text("月份"), "個6");
  }
}

TEST_F(Leaving, APageIsNotTurnedPastABox) {
  ui.click("稅額");
  ui.type("BAD");
  ui.key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(ui.focused(), "稅額");
}

// Has a box for a variable of the form above the box for the table's key, so text can be typed
// that belongs to no row.
class Units : public baseform {
 public:
  explicit Units(Context& context)
      : baseform(
            context, {.caption = "單位", .dbf = "c_unit", .key = {"單位"}, .variables = {C("搜尋", 6)}}) {
    editPage("資料維護", {{box("搜尋:", "搜尋")}, {keyBox("單位:", "單位")}});
  }
};

TEST_F(Forms, TypingThatIsNotPartOfTheRowOutlastsAnotherWindow) {
  ui.run([this] { window.open("單位", [&] { return std::make_unique<Units>(window.context()); }); });
  // The box has not been left when the other window opens. If coming back refreshed the form from
  // its row, this text would be lost.
  ui.type("箱");
  open("a5貨品資料");
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.text("搜尋"), "箱");
}

TEST_F(Forms, BoxesTakeOnlyWhatTheirFieldHolds) {
  openVoucher();
  // Width is counted as in Big5, two bytes for a Chinese character. The invoice field holds ten:
  // 一二三四a takes nine, 五 would make eleven and is dropped. Full-width digits become plain ones,
  // letters in a number are ignored, and digits beyond the ninth are cut. Under the mask 999-99
  // the digits 1 to 5 fill the places and the 6 has none.
  const QStringList cases[] = {
      {"發票", "一二三四a五六", "一二三四a"},
      {"折讓", "12x34567", "1,234,567"},
      {"折讓", "１２３4567890", "123,456,789"},
      {"日期", "1150228", "0115/02/28"},
      {"日期", "", ""},
      {"分支", "12-3a456", "123-45"}};
  for (const QStringList& each : cases) {
    ui.fill(each[0], each[1]);
    EXPECT_EQ(ui.text(each[0]), each[2]);
  }
  // Year 115 is 2026, which has no 29 February, and the allowance takes no decimals. The refusal
  // names the box, and the focus and the text stay as typed, so the user can correct it.
  for (const QStringList& bad : {QStringList{"日期", "115/02/29"}, {"折讓", "12.50"}}) {
    ui.fill(bad[0], bad[1]);
    EXPECT_THAT(ui.ok(), Has(bad[0]));
    EXPECT_EQ(ui.focused() + ui.text(bad[0]), bad.join(""));
    ui.key(Qt::Key_Delete);
  }
  // Tabs and line ends in pasted text are dropped, not stored and not taken as keys that leave the
  // box.
  QApplication::clipboard()->setText("a\tb\r\n");
  ui.click("發票");
  ui.key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ui.text("發票"), "ab");
  // A pasted text too long for the box keeps what fits, cut between characters, wherever it goes in.
  const QStringList pasted[] = {
      {"", "一二三四五六", "一二三四五"},
      {"", "a一二三四五", "a一二三四"},
      {"ab", "1234567890", "a12345678b"}};
  for (const QStringList& each : pasted) {
    ui.fill("發票", each[0]);
    ui.click("發票");
    ui.key(Qt::Key_Home);
    if (!each[0].isEmpty()) ui.key(Qt::Key_Right);
    QApplication::clipboard()->setText(each[1]);
    ui.key(Qt::Key_V, Qt::ControlModifier);
    ui.key(Qt::Key_Tab);
    EXPECT_EQ(ui.text("發票"), each[2]) << each[1].toStdString();
  }
  // The mask's dash shows as soon as the code reaches it.
  ui.click("分支");
  ui.type("123");
  EXPECT_EQ(ui.text("分支"), "123");
  ui.type("4");
  EXPECT_EQ(ui.text("分支"), "123-4");
  // Two Backspaces take the two digits 4 and 3; the dash goes with them and costs no key of its
  // own. What is left is 12, and the 9 makes it 129.
  ui.key(Qt::Key_Backspace);
  ui.key(Qt::Key_Backspace);
  ui.type("9");
  EXPECT_EQ(ui.text("分支"), "129");
}

TEST_F(Forms, LinesAreTypedSavedRenamedAndDeletedWithTheirRow) {
  openVoucher();
  ui.type("V1\n\n\n\n\n\n\n\t");
  // Enter goes from goods to quantity, since the unit between them is not a box, and from there to
  // the next line. The goods codes are typed small and stored as capitals.
  ui.type("a\n1\nb\n-2\n");
  EXPECT_EQ(ui.ok(), "負數");
  // The cell is as it was left, with nothing selected for the next key to replace.
  ui.key(Qt::Key_Home);
  ui.key(Qt::Key_Delete);
  ui.type("\n");
  ui.screenshot("lines");
  EXPECT_EQ(ui.rows({"NO", "貨品"}), (QStringList{"1|A", "2|B", "3|"}));
  // The third line has no goods code, so Enter leads out of the grid to the save button, and the
  // line is not among the stored ones.
  ui.type("\n\n");
  EXPECT_EQ(ui.focused(), "存檔");
  ui.type("\n");
  EXPECT_EQ(
      stored("out1", {"出貨單號", "項次", "貨品編號", "數量"}), (QStringList{"V1|1|A|1.00", "V1|2|B|2.00"}));

  ui.clickCell(0, "貨品");
  ui.key(Qt::Key_F4);
  ui.yes();
  EXPECT_EQ(ui.text("合計"), "2");
  // Changing the key of a saved voucher must take its lines along: one line under V2 and none left
  // under V1. The line deleted before must be gone as well.
  ui.fill("單號", "V2");
  ui.alt('S');
  EXPECT_EQ(stored("out1", {"出貨單號", "貨品編號"}), QStringList{"V2|B"});
  ui.alt('D');
  ui.yes();
  // Counts cannot be negative, so a sum of zero means that both the voucher and its lines are
  // gone.
  EXPECT_EQ(db().from("out1").count() + db().from("out").count(), 0);
  EXPECT_FALSE(ui.isEnabled("單號"));
}

/// Goods numbered at save, whose hooks say when they run.
class Numbered : public baseform {
 public:
  // Both references point into the test: it reads the notes, and it changes the hook's answer
  // while the form is open.
  Numbered(Context& context, QStringList& trace, bool& agrees)
      : baseform(context,
                 {.caption = "編號", .dbf = "pro", .key = {"貨品編號"}, .autoserialno = Numbering::AtSave}),
        trace_(trace),
        agrees_(agrees) {
    editPage("資料維護",
             {{keyBox("編號:", "貨品編號").enabledWhen([] { return false; }), box("品名:", "品名規格")}});
    browsePage("瀏覽", {"貨品編號", "品名規格"});
  }

 private:
  // Returning false stops the save. The note comes first, so a stopped save can be told from one
  // that never asked.
  bool beforesave() override {
    trace_ << "before";
    return agrees_;
  }
  // Reads the key at this moment, so the note shows that the number has been given before the hook
  // runs.
  void aftersave() override { trace_ << "after " + row().text("貨品編號"); }

  QStringList& trace_;
  bool& agrees_;
};

TEST_F(Forms, ANewRowIsNumberedWhenItIsSavedAndTheHooksRunEveryTime) {
  bool agrees = false;
  ui.run([&, this] {
    window.open("編號", [&] { return std::make_unique<Numbered>(window.context(), trace, agrees); });
  });
  EXPECT_FALSE(ui.isPageEnabled("瀏覽"));  // An empty table starts on a new row.
  ui.fill("品名", "螺絲");
  ui.alt('S');
  EXPECT_EQ(takeTrace(), QStringList{"before"});
  // The stopped save stores nothing and stays on the new row. It must not use up a number either:
  // the first row stored below is still 000001.
  EXPECT_EQ(db().from("pro").count(), 0);
  EXPECT_FALSE(ui.isPageEnabled("瀏覽"));
  agrees = true;
  ui.alt('S');
  ui.alt('A');
  ui.fill("品名", "螺帽");
  ui.alt('S');
  ui.alt('S');  // Nothing is pending, and the hooks still run.
  EXPECT_EQ(takeTrace(),
            (QStringList{"before", "after 000001", "before", "after 000002", "before", "after 000002"}));
  EXPECT_EQ(ui.notices(), (QStringList{"存檔成功!", "存檔成功!", "存檔成功!"}));
  ui.alt('A');
  ui.fill("品名", "墊片");
  ui.alt('D');  // An unsaved new row is dropped, asking nothing.
  EXPECT_EQ(ui.text("編號"), "000002");
  EXPECT_EQ(stored("pro", {"貨品編號", "品名規格"}), (QStringList{"000001|螺絲", "000002|螺帽"}));
  EXPECT_TRUE(ui.isPageEnabled("瀏覽"));
}

TEST_F(Forms, ANoticeHoldsKeysAndClicksUntilItHasClosedItself) {
  openVoucher();
  ui.fill("單號", "0006");
  ui.alt('S');
  EXPECT_EQ(ui.notices(), QStringList{"存檔成功!"});
  ui.click("發票");
  // While the notice stands the user types, asks for a new voucher and clicks into another box.
  QWindow* screen = window.windowHandle();
  QWidget* other = nullptr;
  for (QWidget* box : ui.front()->findChildren<QLineEdit*>()) {
    if (box->isVisible() && box->isEnabled() && !box->hasFocus()) other = box;
  }
  ASSERT_TRUE(other);
  bool stood = false;
  // Fires 50 ms after boxwait has started waiting, while the notice stands for 400. The flag stood
  // proves it; without it the test could pass with the input sent at the wrong time.
  QTimer::singleShot(50, [&] {
    stood = dynamic_cast<waitwindow*>(QApplication::activeModalWidget()) != nullptr;
    for (int times = 0; times < 2; ++times) QTest::simulateEvent(screen, true, Qt::Key_9, {}, "9", false);
    QTest::simulateEvent(screen, true, Qt::Key_A, Qt::AltModifier, {}, false);
    QTest::mouseClick(screen, Qt::LeftButton, {}, other->mapTo(&window, other->rect().center()));
  });
  QElapsedTimer clock;
  clock.start();
  boxwait("存檔成功!", 400);
  EXPECT_GE(clock.elapsed(), 400);
  EXPECT_TRUE(stood);
  ui.run([] {});
  // One expectation for each kind of input: Alt+A would have replaced the voucher, the two 9s
  // would stand in the invoice box, and the click would have moved the focus.
  EXPECT_EQ(ui.text("單號"), "0006");
  EXPECT_EQ(ui.text("發票"), "");
  EXPECT_EQ(ui.focused(), "發票");
}

TEST_F(Forms, KeysAreNeverBlankOrTaken) {
  addVouchers(1);
  openVoucher();
  ui.alt('A');
  ui.type("0001\n");
  EXPECT_THAT(ui.ok(), Has("已存在"));
  // The joined text is just the caption, so the box has the focus and the taken number has been
  // removed from it.
  EXPECT_EQ(ui.focused() + ui.text("單號"), "單號");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "出貨單號不可空白");
  ui.fill("單號", "0002");
  // The number becomes taken only after it has been entered, so the check made on entering cannot
  // find it and the save has to look again. The count of two at the end shows that nothing was
  // added.
  add("out", {{"出貨單號", "0002"}});
  ui.alt('S');
  EXPECT_THAT(ui.ok(), Has("已存在"));
  EXPECT_EQ(db().from("out").count(), 2);
}

TEST_F(Forms, AProposedNumberTakenMeanwhileGivesWayToTheNext) {
  openVoucher(baseform::Numbering::Proposed);
  EXPECT_EQ(ui.text("單號"), "00000001");
  // Takes the number between the proposal and the save. The user did not choose it, so the save
  // goes on with the next one and informs, where a typed number is refused.
  add("out", {{"出貨單號", "00000001"}});
  ui.alt('S');
  EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
  EXPECT_EQ(ui.ok(), "編號 00000001 已被其他工作站使用，本筆改為 00000002");
  EXPECT_EQ(ui.notices(), QStringList{"存檔成功!"});
}

TEST_F(Forms, UnsavedChangesAreAskedAboutAndAConflictShowsWhatIsStored) {
  addVouchers(2);
  openVoucher();
  ui.click("折讓");
  ui.type("5");
  EXPECT_FALSE(ui.isPageEnabled("瀏覽"));
  ui.alt('N');
  // Cancel must stay on the first voucher with the 5 still unsaved; otherwise the second Alt+N
  // would have nothing to ask about.
  ui.answer(QMessageBox::Cancel);
  ui.alt('N');
  ui.yes();
  EXPECT_EQ(ui.text("單號"), "0002");
  ui.fill("折讓", "6");
  // Written behind the form's back after the row was read and edited. The save must see that the
  // row differs from what was read, leave the 7 alone and show it.
  change("out", field("出貨單號") == "0002", {{"折讓金額", 7}});
  ui.alt('S');
  EXPECT_THAT(ui.ok(), Has("其他工作站"));
  EXPECT_EQ(ui.text("折讓"), "7");
  ui.alt('N');
  EXPECT_FALSE(ui.hasMessage()) << "nothing of the refused edit is left to ask about";
  EXPECT_EQ(stored("out", {"折讓金額"}), (QStringList{"5", "7"}));

  ui.fill("折讓", "8");
  {
    Transaction deleting(db());
    db().from("out").where(field("出貨單號") == "0002").remove();
    deleting.commit();
  }
  ui.alt('S');
  EXPECT_THAT(ui.ok(), Has("其他工作站"));
  EXPECT_EQ(ui.text("單號") + "|" + ui.text("折讓"), "0001|5") << "the row that is gone gives way";
  EXPECT_EQ(stored("out", {"折讓金額"}), QStringList{"5"});
}

TEST_F(Forms, AReadOnlyRightWritesNothing) {
  addVouchers(2);
  // The number is the one that Voucher gives as its right, and it is set before the form opens.
  setRight(11, Access::ReadOnly);
  openVoucher();
  for (const char* caption : {"新增", "存檔", "刪除", "單號", "自動編號"})
    EXPECT_FALSE(ui.isEnabled(caption)) << caption;
  // A click into the empty grid would otherwise begin a line. Moving between the rows still works,
  // as the jump to the last one shows.
  ui.clickCell(0, "貨品");
  EXPECT_EQ(ui.rows(), QStringList());
  ui.alt('L');
  EXPECT_EQ(ui.text("單號"), "0002");
}

TEST_F(Forms, BrowsingReachesEveryRowThroughASmallWindow) {
  addVouchers(1000);
  openVoucher();
  const auto current = [&] { return ui.rows({"出貨單號"}).value(ui.currentRow()); };
  ui.key(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_FALSE(ui.isEnabled("新增"));
  // From 0001 this ends at 0251, beyond the 200 rows that the grid may hold at a time, so further
  // rows must have been fetched on the way.
  for (int n = 0; n < 250; ++n) ui.key(Qt::Key_Down);
  EXPECT_EQ(current(), "0251");
  ui.key(Qt::Key_End);
  ui.alt('U');
  EXPECT_EQ(current(), "0999");
  QScrollBar* bar = nullptr;
  // The grid for the lines on the other page is found too but is not visible, so the bar of the
  // visible one is kept.
  for (auto* grid : ui.front()->findChildren<QTableView*>())
    bar = grid->isVisible() ? grid->verticalScrollBar() : bar;
  // The grid holds only a part of the thousand rows, so its top is not yet the first row. Going to
  // the top again and again must lead back to 0001.
  for (int n = 0; n < 12; ++n) ui.run([&] { bar->setValue(0); });
  EXPECT_EQ(ui.rows({"出貨單號"}).first(), "0001");
  EXPECT_LE(ui.rows().size(), 200);
  ui.clickCell(4, "出貨單號");
  ui.type("\n");
  EXPECT_EQ(ui.text("單號"), "0005");
}

TEST_F(Forms, FindFiltersUntilItIsStopped) {
  addVouchers(30);
  openVoucher();
  ui.alt('F');
  ui.clickCell(0, "條件值");
  ui.type("99");
  ui.alt('F');
  EXPECT_EQ(ui.ok(), "找不到相關資料!");
  // The search for 99 found nothing and left the window open, so the value can be replaced at
  // once. The Enters lead on to a second condition.
  ui.type("5\n\n\n");
  ui.choose("", "出貨日期");
  ui.clickCell(1, "條件值");
  ui.type("115/99/1\t");
  EXPECT_EQ(ui.ok(), "條件值輸入錯誤");
  ui.screenshot("過濾條件設定");
  // The date with month 99 is not kept; the cell shows a valid one instead. Alt+D then removes
  // this condition, so only the 5 filters: it is looked for anywhere in the key, which gives 0005,
  // 0015 and 0025.
  EXPECT_EQ(ui.rows({"條件", "條件值"}), (QStringList{"近似|5", "=|0115/12/26"}));
  ui.alt('D');
  ui.alt('F');
  ui.page("瀏覽");
  EXPECT_EQ(ui.rows({"出貨單號"}), (QStringList{"0005", "0015", "0025"}));
  ui.alt('F');
  EXPECT_EQ(ui.rows({"條件值"}), QStringList{"5"});
  ui.alt('S');
  EXPECT_EQ(ui.rows().size(), 30);
}

TEST_F(Forms, ConditionsAreInsertedRemovedAndKeptForTheNextFind) {
  openVoucher();
  ui.alt('F');
  ui.clickCell(0, "條件值");
  ui.type("1\t");
  ui.alt('A');
  ui.choose("", "發票號碼");
  ui.alt('A');
  // A new condition goes in before the current one and becomes current itself, so the one added
  // last stands first.
  EXPECT_EQ(ui.rows({"資料項目名稱", "條件值"}), (QStringList{"|", "發票號碼|", "出貨單號|1"}));
  EXPECT_EQ(ui.currentRow(), 0);
  ui.clickCell(0, "條件值");
  ui.alt('D');
  EXPECT_EQ(ui.rows({"資料項目名稱"}), (QStringList{"發票號碼", "出貨單號"}));
  EXPECT_EQ(ui.currentRow(), 0);  // The following one takes its place.
  // The grid has the focus, not the cell: the keys move through the conditions.
  ui.key(Qt::Key_End);
  ui.alt('D');
  EXPECT_EQ(ui.rows({"資料項目名稱"}), QStringList{"發票號碼"});
  EXPECT_EQ(ui.currentRow(), 0);  // None follows: the last one.
  ui.alt('A');
  ui.key(Qt::Key_End);
  ui.key(Qt::Key_Home);
  ui.alt('D');
  EXPECT_EQ(ui.rows({"資料項目名稱"}), QStringList{"發票號碼"});
  // Closing without a search keeps the conditions for the next time, while Alt+S, which ends the
  // filter, clears them to a single blank one.
  ui.alt('C');
  ui.alt('F');
  EXPECT_EQ(ui.rows({"資料項目名稱"}), QStringList{"發票號碼"});
  ui.alt('S');
  ui.alt('F');
  ui.click("過濾條件設定");  // Only one blank condition is offered at a time.
  EXPECT_EQ(ui.rows({"資料項目名稱", "邏輯型態"}), QStringList{"|且"});
  ui.alt('C');
}

TEST_F(Forms, ThePickListSearchesByPattern) {
  for (const char* name : {"大昌行", "昌盛", "永昌", "其他"}) add("pro", {{"貨品編號", name}});
  // The same rows once as a query and once already loaded; searching must give the same results
  // for both.
  for (const PickList& list :
       {PickList{"貨品", db().from("pro"), {"貨品編號"}},
        PickList{"貨品", db().from("pro").all(), {"貨品編號"}}}) {
    std::optional<Row> picked;
    ui.run([&] { picked = getlist(window.context(), list, "其他"); });
    EXPECT_EQ(ui.rows().value(ui.currentRow()), "其他");
    ui.screenshot("getlist");
    ui.type("\t無\n");
    EXPECT_EQ(ui.ok(), "無此相關資料");
    // With the star 昌 is found anywhere, which gives three names. Without it only names that begin
    // with it count, and as 昌盛 is the only one, it is picked without a list.
    ui.type("*昌\n");
    EXPECT_EQ(ui.rows().size(), 3);
    ui.screenshot("getfromfield");
    ui.key(Qt::Key_Escape);
    ui.type("昌\n");
    EXPECT_EQ(picked.value().text("貨品編號"), "昌盛");
  }
}

TEST_F(Forms, APickListOfLongNamesShowsThemWhole) {
  add("own",
      {{"公司編號", "01"}, {"公司名稱", "岱沐國際股份有限公司臺北市中山區南京東路分公司附設營業部門"}});
  add("own", {{"公司編號", "02"}, {"公司名稱", "晴簷"}});
  ui.run([&] {
    getlist(window.context(), {"公司資料", db().from("own"), {"公司編號", "公司名稱"}, 2}, "晴簷");
  });
  ui.screenshot("getlist-公司資料");
  EXPECT_EQ(ui.rows().value(ui.currentRow()), "02|晴簷");  // It starts on the name it was given.
  const auto* list = ui.front()->findChild<QTableView*>();
  EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(ui.rows().first().section(u'|', 1)));
  // A maximum of zero or less leaves nothing to scroll to, so the wide column still fits into the
  // window.
  EXPECT_LE(list->horizontalScrollBar()->maximum(), 0);
  ui.key(Qt::Key_Escape);
}

TEST_F(Forms, APickListHasAHeadingLineOnlyWhenItsColumnsHaveCaptions) {
  add("own", {{"公司編號", "01"}, {"公司名稱", "晴簷"}});
  // Without captions the field names serve as headings, a list that is too short leaves the
  // remaining heading blank, and an empty list removes the line altogether.
  for (const auto& [captions, heading] :
       {std::pair<std::optional<QStringList>, QStringList>{std::nullopt, {"公司編號", "公司名稱"}},
        {QStringList{"代號", "名稱"}, {"代號", "名稱"}},
        {QStringList{"代號"}, {"代號", ""}},
        {QStringList{}, {}}}) {
    PickList list{"公司資料", db().from("own"), {"公司編號", "公司名稱"}};
    list.列示標題 = captions;
    ui.run([&] { getlist(window.context(), list); });
    const auto* grid = ui.front()->findChild<QTableView*>();
    QStringList shown;
    // When the heading line is hidden the loop does not run, so shown stays empty, as the last
    // case expects.
    for (int column = 0; column < 2 && grid->horizontalHeader()->isVisibleTo(ui.front()); ++column)
      shown << grid->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(shown, heading);
    if (heading.isEmpty()) ui.screenshot("getlist-無標題列");
    ui.key(Qt::Key_Escape);
  }
}

TEST_F(Forms, TheQueryViewerShowsEachFieldByItsType) {
  RowSet rows(Fields{C("票據號碼", 10), C("付款人", 60), N("票據金額", 16, 2), N("張數", 4), D("到期日"),
                     T("交易時間"), L("已兌現"), M("備註")});
  // The amount fills its field: 13 digits, the point and 2 decimals make 16. The rows after it
  // leave fields unset: numbers then show as zero with their decimals, dates, times and the tick
  // as blank.
  rows.append(
      {{"票據號碼", "AB12345678"},
       {"付款人", "岱沐國際股份有限公司臺北市中山區南京東路分公司附設營業部門"},
       {"票據金額", 9'999'999'999'999.99_d},
       {"張數", 1234},
       {"到期日", Date::roc(115, 12, 31)},
       {"交易時間", QDateTime(QDate(2026, 12, 26), QTime(14, 5, 9))},
       {"已兌現", true},
       {"備註", "第一行\r第二行"}});
  rows.append({{"票據號碼", "CD1"}, {"票據金額", 0.5_d}});
  rows.append({{"票據號碼", "EF2"}});
  ui.run([&] { iqform(window.context(), rows, "代收票據"); });
  ui.screenshot("查詢結果");
  EXPECT_EQ(ui.title(), "代收票據       [Esc].關閉");
  EXPECT_EQ(ui.rows({"票據號碼", "票據金額", "張數", "到期日", "交易時間", "已兌現"}),
            (QStringList{"AB12345678|9,999,999,999,999.99|1,234|0115/12/31|0115/12/26 14:05:09|✓",
                         "CD1|0.50|0|||", "EF2|0.00|0|||"}));
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.title(), "");
}

TEST_F(Forms, SmallDialogsAnswerOrDoNot) {
  std::optional<NumberRange> range;
  ui.run([&] { range = 刪除範圍(window.context(), "匯款編號", "000123"); });
  // Enter accepts the offered first number as it is, and a9 goes into the second and comes back as
  // A9.
  ui.type("\na9");
  ui.click("刪除");
  // Esc does not answer the question. After No the dialog is still there with both numbers, so the
  // second click can be confirmed and returns them.
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.no(), "確定刪除?");
  ui.click("刪除");
  ui.yes();
  EXPECT_EQ(range->startno + range->endno, "000123A9");

  add("own", {{"公司編號", "01"}, {"公司簡稱", "晴天"}});
  std::optional<YearAndCompany> chosen;
  ui.run([&] { chosen = 年度公司(window.context(), ""); });
  // No company is chosen yet, so the dialog refuses and stays open. The later result joins year
  // 115 and company 01 to 11501.
  ui.alt('Y');
  EXPECT_EQ(ui.ok(), "請指定公司");
  ui.choose("公司別", "01");
  EXPECT_EQ(ui.text("own.公司簡稱"), "晴天");
  ui.alt('Y');
  EXPECT_EQ(QString::number(chosen->yyyy) + chosen->ownno, "11501");

  QString edited;
  ui.run([&] { edited = listedit(window.context(), "", db().from("c_unit").all(), "單位"); });
  // Enter takes the current item, here two in a row; the result joins them with a carriage return.
  ui.type("\n");
  ui.key(Qt::Key_Down);
  ui.type("\n");
  ui.screenshot("挑選資料項目");
  ui.alt('Y');
  EXPECT_EQ(edited, "個\r件");

  // Without a caption of its own the viewer uses its general title.
  ui.run([&] { iqform(window.context(), db().from("partner").all()); });
  EXPECT_EQ(ui.title(), "查詢結果       [Esc].關閉");
  EXPECT_THAT(ui.rows(), testing::Contains("客戶|✓"));
}

}  // namespace
}  // namespace qorin::test
