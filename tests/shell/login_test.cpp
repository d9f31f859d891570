#include <qpa/qwindowsysteminterface.h>
#include <QClipboard>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSessionManager>

#include "app/program.h"
#include "app/screens.h"
#include "platform/system/shutdown.h"
#include "shell/rules/users.h"
#include "shell/screens/login.h"
#include "shell/screens/logozvt.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

/// The program from its very start.
class Start : public OfficeTest {
 protected:
  void start() {
    station.close();
    window.onLeft = [this] { left = true; };
    ui.run([this] { startProgram(window); });
  }

  Printers printers;
  MainWindow window{station, printers, allScreens()};
  Driver ui{window};
  bool left = false;
};

TEST_F(Start, AUserWithoutAPasswordGetsInByName) {
  const auto enabledPads = [this] {
    QString letters;
    for (const QString& prompt : ui.menuPrompts()) letters += ui.isMenuEnabled(prompt) ? prompt[0] : u'-';
    return letters;
  };
  start();
  ui.screenshot("使用者登錄");
  EXPECT_EQ(window.windowTitle(), "岱沐商業銀行 - 晴簷帳務系統 (3.05 版)");
  const QString nobodys = enabledPads();
  EXPECT_EQ(nobodys.count(u'-'), 5);
  ui.type("supervisor\n");
  EXPECT_EQ(ui.title(), "");
  EXPECT_EQ(station.osystem.username, "SUPERVISOR");
  EXPECT_TRUE(ui.isMenuEnabled("S.系統管理", "2.使用者設定"));
  EXPECT_EQ(enabledPads().count(u'-'), 0);
  EXPECT_FALSE(window.close());
  ui.key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(station.osystem.username, "");
  // While the login stands after a change of user, the pads are drawn as at the first start.
  EXPECT_EQ(enabledPads(), nobodys);
  EXPECT_FALSE(ui.isMenuEnabled("S.系統管理", "2.使用者設定"));
  ui.type("supervisor");
  ui.click("退出系統");
  EXPECT_TRUE(left);
}

TEST_F(Start, TheLoginStandsBelowTheTitleOnTheBackground) {
  window.resize(window.screen()->availableSize());  // as the program starts
  start();
  const QRect free = window.freeArea();
  const QRect dialog = ui.front()->frameGeometry();
  EXPECT_TRUE(free.contains(dialog));
  EXPECT_LE((dialog.center() - free.center()).manhattanLength(), 2);
  EXPECT_EQ(free.top() - window.centralWidget()->mapToGlobal(QPoint()).y(), logozvtTitleBottom());
  ui.key(Qt::Key_Escape);
}

// At 150 % a screen 768 pixels high leaves the workspace about 460 pixels, and less under a task bar: the
// login stands below the title where it fits there, and rises over the title no more than it must where it
// does not; it never needs a scroll bar.
TEST_F(Start, TheLoginKeepsClearOfTheTitleWhereTheWorkspaceHasRoomForIt) {
  for (const int height : {512, 380}) {
    SCOPED_TRACE(height);
    window.resize(910, height);
    window.show();
    ui.run([this] { login(window.context()); });
    const QRect workspace(window.centralWidget()->mapToGlobal(QPoint()), window.centralWidget()->size());
    const int titleBottom = workspace.top() + logozvtTitleBottom();
    const QRect dialog = ui.front()->frameGeometry();
    EXPECT_TRUE(workspace.contains(dialog));
    if (workspace.bottom() - titleBottom >= dialog.height()) {
      EXPECT_GT(dialog.top(), titleBottom);
    } else {
      EXPECT_EQ(dialog.bottom(), workspace.bottom());
    }
    const auto* frame = ui.front()->findChild<QAbstractScrollArea*>();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(frame->verticalScrollBar()->isVisible());
    ui.key(Qt::Key_Escape);
  }
}

// The login is as large as its form and cannot be sized by hand, so a window manager draws no grips on it.
// One that works in the screen's own pixels may give it, scaled, a pixel less than it asked: that takes a
// pixel of its margin, not the room of two scroll bars. More than that, the frame scrolls.
TEST_F(Start, TheLoginHoldsItsFormWholeAndAPixelShortShowsNoScrollBars) {
  window.resize(1366, 740);
  window.show();
  ui.run([this] { login(window.context()); });
  QWidget* dialog = ui.front();
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  const auto* frame = dialog->findChild<QAbstractScrollArea*>();
  ASSERT_TRUE(frame);
  const QRect asked = dialog->geometry();
  for (const int less : {1, 2, 12}) {
    SCOPED_TRACE(less);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        dialog->windowHandle(), asked.adjusted(0, 0, -less, -less));
    EXPECT_EQ(dialog->height(), asked.height() - less);
    EXPECT_EQ(frame->horizontalScrollBar()->isVisible(), less > 2);
    EXPECT_EQ(frame->verticalScrollBar()->isVisible(), less > 2);
  }
  ui.key(Qt::Key_Escape);
}

TEST_F(Start, EscAtTheLoginEndsTheProgramWhateverWasTyped) {
  start();
  ui.type("supervi");
  ui.key(Qt::Key_Escape);
  EXPECT_TRUE(left);
  EXPECT_EQ(station.osystem.username, "");
  EXPECT_EQ(ui.title(), "");
}

TEST_F(Start, AClearPasswordStillWorksAndIsThenHashed) {
  add("user", {{"username", "amy"}, {"passwd", "SECRET"}, {"sys11", 1}, {"sys05", 2}});
  start();
  for (const char* wrong : {"nobody\nsecret\n", "\n\n", "amy\n\n"}) {
    ui.type(wrong);
    EXPECT_EQ(ui.ok(), "使用者或密碼輸入錯誤");
    EXPECT_EQ(ui.focused(), "使用者名稱");
    ui.key(Qt::Key_Delete);
  }
  ui.type("amy\nsecret\n");
  EXPECT_EQ(station.osystem.username, "AMY");
  EXPECT_TRUE(findUser(db(), "AMY")->text("passwd").startsWith("$argon2id$"));
  EXPECT_TRUE(authenticate(db(), "AMY", "Secret "));
  EXPECT_TRUE(ui.isMenuEnabled("A.基本資料", "5.貨品資料"));
  EXPECT_FALSE(ui.isMenuEnabled("D.應收帳款"));
  EXPECT_FALSE(ui.isMenuEnabled("D.應收帳款", "1.銷貨單(收款憑證)"));
  EXPECT_FALSE(ui.isMenuEnabled("S.系統管理", "2.使用者設定"));

  ui.menu("A.基本資料", "5.貨品資料");
  ui.menu("A.基本資料", "X.退出系統");
  ui.type("supervisor\n");
  EXPECT_EQ(ui.title(), "");
  EXPECT_TRUE(ui.isMenuEnabled("D.應收帳款"));
}

class Editions : public Start, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(Editions, ShowTheirPads) {
  change("cfg", {}, {{"menuname", GetParam().first}});
  start();
  if (QString(GetParam().first) == "nonsense") {
    EXPECT_THAT(ui.ok(), Has("nonsense"));
  }
  QString letters;
  for (const QString& prompt : ui.menuPrompts()) letters += prompt[0];
  EXPECT_EQ(letters, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    All, Editions,
    testing::Values(std::pair{"", "ABCDFGHES"}, std::pair{"nonsense", "ABCDFGHES"},
                    std::pair{"應收票據", "ABGES"}, std::pair{"應付票據", "ACES"},
                    std::pair{" 匯款 ", "AGES"}, std::pair{"薪資轉帳", "AGES"}),
    [](const auto& each) { return std::to_string(each.index); });

using Users = ScreenTest;

TEST_F(Users, ChangeTheirPassword) {
  open("syspass");
  ui.type("\nabcdefghijk\nABCDEFGHI");
  ui.screenshot("變更密碼");
  ui.type("J\n");
  EXPECT_EQ(ui.notices(), QStringList{"密碼更新成功"});
  open("syspass");
  ui.type("wrong\n");
  EXPECT_EQ(ui.ok(), "舊密碼錯誤");
  open("syspass");
  ui.type("abcdefghij\none\ntwo\n");
  EXPECT_EQ(ui.ok(), "新密碼輸入錯誤");
  // Skipping the old password with the mouse does not skip its test.
  open("syspass");
  ui.click("新密碼再確認");
  EXPECT_EQ(ui.ok(), "舊密碼錯誤");
  EXPECT_EQ(ui.title(), "");
  EXPECT_TRUE(authenticate(db(), "SUPERVISOR", "abcdefghij"));
  // Two empty entries take the password away: the name alone logs in again.
  open("syspass");
  ui.type("abcdefghij\n\n\n");
  EXPECT_EQ(ui.notices(), QStringList{"密碼更新成功"});
  EXPECT_TRUE(findUser(db(), "SUPERVISOR")->isBlank("passwd"));
  // The row of the user who is logged in has gone.
  change("user", {}, {{"username", "ELSEWHERE"}});
  open("syspass");
  ui.type("\n");
  EXPECT_EQ(ui.ok(), "系統錯誤");
  EXPECT_EQ(ui.title(), "");
}

TEST_F(Users, AreAddedAndGivenRightsByKeyboard) {
  open("user");
  ui.alt('A');
  ui.type("amy\n王小美\n");
  ui.alt('P');
  ui.key(Qt::Key_Tab);
  ui.click("客戶資料");
  ui.key(Qt::Key_Tab);
  ui.key(Qt::Key_Space);
  ui.key(Qt::Key_Space);
  ui.screenshot("使用者設定");
  ui.alt('S');
  const Names fields = {"username", "cname", "passwd", "sys01", "sys02", "sys03", "sys22"};
  EXPECT_EQ(stored("user", fields).first(), "AMY|王小美||1|2|0|0");

  // Choosing another row in the browse grid writes the one that is left.
  ui.alt('F');
  ui.page("瀏覽");
  ui.screenshot("使用者設定-瀏覽");
  ui.key(Qt::Key_Down);
  EXPECT_EQ(stored("user", fields).first(), "AMY|王小美||0|0|0|0");
}

// The salary-transfer edition shows twelve rights; the others keep what the full edition stored.
TEST_F(Users, AnEditionsScreenTouchesOnlyTheRightsThatItShows) {
  add("user", {{"username", "AMY"}, {"sys05", 2}, {"sys18", 0}, {"sys22", 1}});
  ui.run([&] { allScreens().at("user薪資轉帳")(window.context()); });
  ui.screenshot("使用者設定-薪資轉帳");
  EXPECT_TRUE(ui.has("人事資料"));
  for (const char* hidden : {"客戶資料", "貨品資料", "薪資發放", "應收票據"})
    EXPECT_FALSE(ui.has(hidden)) << hidden;
  ui.alt('T');
  EXPECT_EQ(ui.text("使用者名稱"), "AMY");
  const Names fields = {"sys01", "sys04", "sys05", "sys15", "sys16", "sys17", "sys18", "sys22", "sys26"};
  ui.alt('P');
  EXPECT_EQ(stored("user", fields).first(), "0|0|2|0|0|0|0|1|0");  // Only a save writes.
  ui.alt('S');
  EXPECT_EQ(stored("user", fields).first(), "1|1|2|1|1|1|0|1|1");
  ui.alt('F');
  ui.alt('S');
  EXPECT_EQ(stored("user", fields).first(), "0|0|2|0|0|0|0|1|0");
}

// A user added in the salary-transfer edition may pay salaries there, which no right that it shows allows.
TEST_F(Users, AddedInAnEditionGetTheUnshownRightsThatItsWorkNeeds) {
  const auto added = [&](const QString& screen, const QString& name) {
    ui.run([&] { allScreens().at(screen)(window.context()); });
    ui.alt('A');
    ui.type(name + "\n");
    ui.alt('S');
    ui.closeAll();
    return printedRows(db().from("user").where(field("username") == name.toUpper()).all(),
                       {"sys05", "sys16", "sys18", "sys27"});
  };
  EXPECT_EQ(added("user薪資轉帳", "amy"), QStringList{"0|0|1|0"});
  EXPECT_EQ(added("user", "bob"), QStringList{"0|0|0|0"});
  EXPECT_EQ(added("user匯款", "cat"), QStringList{"0|0|0|0"});
}

// A new customer typed and not saved is asked about, however the user leaves.
TEST_F(Users, ChangeOnlyAfterEachScreensUnsavedWorkWasAskedAbout) {
  using Button = QMessageBox::StandardButton;
  struct Case {
    Button answer;
    bool takenMeanwhile;
    QString front;
    QStringList customers;
  };
  const Case cases[] = {
      {Button::Yes, false, "使用者登錄", {"C1|晨星文具"}},
      {Button::No, false, "使用者登錄", {}},
      {Button::Cancel, false, "客戶資料", {}},
      {Button::Yes, true, "客戶資料", {"C1|"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(int(each.answer));
    open("a2客戶資料");
    ui.alt('A');
    ui.type("c1\n晨星文具");
    if (each.takenMeanwhile) add("cus", {{"客戶編號", "C1"}});
    ui.key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(ui.answer(each.answer), "資料已修改, 是否存檔?");
    if (each.takenMeanwhile) {
      EXPECT_THAT(ui.ok(), Has("C1"));
    }
    EXPECT_EQ(ui.title(), each.front);
    EXPECT_EQ(stored("cus", {"客戶編號", "簡稱"}), each.customers);
    if (each.front == "使用者登錄") {
      ui.type("supervisor\n");
      EXPECT_EQ(ui.front(), nullptr);
    } else {
      EXPECT_EQ(station.osystem.username, "SUPERVISOR");
      EXPECT_EQ(ui.text("客戶編號") + ui.text("客戶簡稱"), "C1晨星文具");
      ui.closeAll();
    }
    Transaction transaction(db());
    db().from("cus").remove();
    db().from("cusdept").remove();
    transaction.commit();
  }
}

// Every screen is asked before any closes, and a No is carried out only when the change goes ahead.
TEST_F(Users, ChangeNotWhileAnyScreenKeepsTheUser) {
  add("cus", {{"客戶編號", "C1"}});
  open("a2客戶資料");
  ui.page("分支機構(送貨地址)");
  ui.key(Qt::Key_Tab);
  ui.type("台中倉");  // the only change, and its line is not left
  open("a5貨品資料");
  ui.type("P1\t螺絲");
  ui.run([&] { window.close(); });  // the close box
  ui.screenshot("退出系統-未存檔");
  EXPECT_EQ(ui.no(), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.answer(QMessageBox::Cancel), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.title(), "貨品資料");
  EXPECT_EQ(ui.text("貨品編號") + ui.text("品名規格"), "P1螺絲");
  EXPECT_FALSE(db().from("cusdept").exists() || db().from("pro").exists());

  ui.menu("A.基本資料", "X.退出系統");
  EXPECT_EQ(ui.yes(), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.yes(), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.title(), "使用者登錄");
  EXPECT_THAT(stored("cusdept", {"分支機構"}), testing::Contains("台中倉"));
  EXPECT_EQ(stored("pro", {"貨品編號", "品名規格"}), QStringList{"P1|螺絲"});
}

using Shutdown = ScreenTest;

// At a shutdown or log-off a screen's unsaved work is asked about as at a change of user, unless the system
// may not ask or a job runs; what refuses leaves the screen as it was.
TEST_F(Shutdown, GoesAheadOnlyWhenEachScreensUnsavedWorkWasAskedAbout) {
  using Button = QMessageBox::StandardButton;
  struct Case {
    const char* what;
    Button answer;  // NoButton: nothing is asked
    bool mayAsk;
    bool held;
    bool agreed;
    QStringList customers;
  };
  const Case cases[] = {
      {"是", Button::Yes, true, false, true, {"C1|晨星文具"}},
      {"否", Button::No, true, false, true, {}},
      {"取消", Button::Cancel, true, false, false, {}},
      {"may not ask", Button::NoButton, false, false, false, {}},
      {"during a job", Button::NoButton, true, true, false, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    open("a2客戶資料");
    ui.alt('A');
    ui.type("c1\n晨星文具");
    std::optional<bool> agreed;
    ui.run([&] {
      const std::optional<ShutdownHold> hold =
          each.held ? std::make_optional<ShutdownHold>("作業中") : std::nullopt;
      agreed = window.agreesToEnd([&] { return each.mayAsk; });
    });
    if (each.answer != Button::NoButton) {
      EXPECT_EQ(ui.answer(each.answer), "資料已修改, 是否存檔?");
    }
    EXPECT_FALSE(ui.hasMessage());
    EXPECT_EQ(agreed, each.agreed);
    EXPECT_EQ(stored("cus", {"客戶編號", "簡稱"}), each.customers);
    EXPECT_EQ(station.osystem.username, "SUPERVISOR");
    if (each.agreed) {
      EXPECT_EQ(ui.title(), "");
      QCloseEvent quit;  // as Qt's quit sends it next
      QApplication::sendEvent(&window, &quit);
      EXPECT_TRUE(quit.isAccepted());
    } else {
      EXPECT_EQ(ui.text("客戶編號") + ui.text("客戶簡稱"), "C1晨星文具");
      ui.closeAll();
    }
    Transaction transaction(db());
    db().from("cus").remove();
    db().from("cusdept").remove();
    transaction.commit();
  }
}

TEST_F(Shutdown, NeitherWhileAChangeOfUserAsksNorThroughASystemThatMayNotAsk) {
  open("a5貨品資料");
  ui.type("P1\t螺絲");
  ui.key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(window.agreesToEnd([] { return true; }));
  EXPECT_EQ(ui.answer(QMessageBox::Cancel), "資料已修改, 是否存檔?");
  EXPECT_EQ(ui.title(), "貨品資料");
  // Qt's session manager without a desktop lets nothing be asked.
  auto* manager = qApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr);
  ui.run([&] { Q_EMIT qApp->commitDataRequest(*manager); });
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_EQ(ui.text("貨品編號") + ui.text("品名規格"), "P1螺絲");
  ui.closeAll();
  // With no screen open there is nothing to ask, and the program ends with the session.
  ui.run([&] { Q_EMIT qApp->commitDataRequest(*manager); });
  EXPECT_TRUE(window.close());
}

// A box that stands holds the session off with its question for a reason, which Windows shows; once it is
// answered the session may end.
TEST_F(Shutdown, WhileAMessageStandsTheSystemIsToldWhatWaits) {
  const std::pair<std::function<void()>, QString> boxes[] = {
      {[] { boxdone("報表已存成 PDF 檔：\nC:\\清單.pdf"); }, "請先回答程式的訊息：報表已存成 PDF 檔："},
      {[] { yesno("是否刪除?"); }, "請先回答程式的訊息：是否刪除?"},
      {[] {
         logerror errors;
         errors.log("第 3 行長 161 位元組");
         showerr(errors);
       },
       "請先回答程式的訊息：第 3 行長 161 位元組"},
  };
  for (const auto& [show, reason] : boxes) {
    ui.run(show);
    EXPECT_EQ(ShutdownHold::reason(), reason);
    EXPECT_FALSE(window.agreesToEnd([] { return true; }));
    if (ui.title().startsWith("錯誤訊息")) {
      ui.errors();
    } else {
      ui.answer(ui.hasMessage() && reason.endsWith('?') ? QMessageBox::Yes : QMessageBox::Ok);
    }
    EXPECT_FALSE(ShutdownHold::isHeld());
  }
  EXPECT_TRUE(window.agreesToEnd([] { return true; }));
}

// The login waits for a person who may never come: the session ends past it.
TEST_F(Shutdown, GoesAheadAtTheLogin) {
  open("a5貨品資料");
  ui.key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(ui.title(), "使用者登錄");
  std::optional<bool> agreed;
  ui.run([&] { agreed = window.agreesToEnd([] { return false; }); });
  EXPECT_EQ(agreed, true);
  ui.key(Qt::Key_Escape);
}

TEST_F(Users, FindTheEditCommandsActingOnTheirBox) {
  open("user");
  ui.click("中文名稱");
  ui.menu("E.編輯", "3.剪下");
  EXPECT_EQ(QApplication::clipboard()->text(), "系統管理員");
  ui.key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ui.text("中文名稱"), "系統管理員");
  ui.key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(ui.text("中文名稱"), "");
}

}  // namespace
}  // namespace qorin::test
