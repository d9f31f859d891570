#include <QClipboard>
#include <QScreen>

#include "app/program.h"
#include "app/screens.h"
#include "shell/rules/users.h"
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
  start();
  ui.screenshot("使用者登錄");
  EXPECT_EQ(window.windowTitle(), "岱沐商業銀行 - 晴簷帳務系統 (3.05 版)");
  ui.type("supervisor\n");
  EXPECT_EQ(ui.title(), "");
  EXPECT_EQ(station.osystem.username, "SUPERVISOR");
  EXPECT_TRUE(ui.isMenuEnabled("S.系統管理", "2.使用者設定"));
  EXPECT_FALSE(window.close());
  ui.key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(station.osystem.username, "");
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

TEST_F(Users, ChangeWithoutBeingAskedAboutTheScreensLeftOpen) {
  open("a5貨品資料");
  ui.type("P1\t螺絲");
  ui.key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_EQ(ui.title(), "使用者登錄");
  ui.type("supervisor\n");
  EXPECT_EQ(ui.front(), nullptr);
  EXPECT_EQ(db().from("pro").count(), 0);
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
