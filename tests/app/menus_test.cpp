/*
 * Builds the main window's menu for the editions and checks it in three ways: which entries stay
 * enabled without rights, whether the pads fit on a narrow bar, and whether a bar opens what
 * kOpens promises in a small window. Entries come from editions(), while the expected results are
 * written out here, so a new edition or bar needs its line in these tables. The tests set the
 * rights in the shared station before they build the window.
 */
#include "app/screens.h"
#include "support/driver.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <map>

namespace qorin::test {
namespace {

// What each bar must bring up: a screen's caption, or the question that a job asks first.
const std::map<QString, QString> kOpens = {
    {"a1公司銀行帳號", "公司往來銀行帳號"},
    {"a2客戶資料", "客戶資料"},
    {"a3廠商資料", "廠商資料"},
    {"a4公司資料", "公司資料"},
    {"a5貨品資料", "貨品資料"},
    {"國內銀行資料", "國內銀行資料"},
    {"a7交易對象管理", "交易對象管理"},
    {"codeman", "代碼管理"},
    {"logout", "使用者登錄"},
    {"b1收票作業", "收票管理"},
    {"b2未兌現應收票", "未兌現應收票據一覽表"},
    {"b3已兌現應收票", "已兌現應收票據一覽表"},
    {"b4應收票據一覽表", "應收票據一覽表"},
    {"b5退票一覽表", "退票一覽表"},
    {"b6票據彙總表", "票據彙總表"},
    {"c1支票本設定", "支票本設定"},
    {"c2付票作業", "付票管理"},
    {"c2票據還原", "已印出票據還原"},
    {"c3未兌現應付票", "未兌現應付票據一覽表"},
    {"c4已兌現應付票", "已兌現應付票據一覽表"},
    {"c5應付票據一覽表", "應付票據一覽表"},
    {"c6交易對象未兌現票據", "依交易對象列印未兌現票據"},
    {"d1銷貨單", "銷貨單"},
    {"d2應收帳單", "應收帳單管理"},
    {"d3客戶對帳單", "客戶對帳單"},
    {"d4收款明細表", "收款明細表"},
    {"f1進貨單", "進貨單"},
    {"f2應付帳單", "應付帳單管理"},
    {"f3廠商對帳單", "廠商對帳單"},
    {"f4付款明細表", "付款明細表"},
    {"g1匯款", "匯款作業"},
    {"g2匯款設定", "每期固定匯款資料設定"},
    {"g3轉帳", "銀行轉帳作業"},
    {"g4轉帳摘要設定", "轉帳摘要設定"},
    {"g5轉帳設定", "每期固定轉帳資料設定"},
    {"g6銷帳", "銀行銷帳記錄"},
    {"g7媒體查詢", "媒體查詢"},
    {"h1人事資料", "人事資料"},
    {"h2薪資基本資料", "薪資基本資料"},
    {"h3薪資所得稅額級距表", "薪資所得稅級距表"},
    {"h4薪資發放", "薪資發放"},
    {"h5薪資科目", "薪資科目設定"},
    {"h6個人薪資總表", "個人薪資總表"},
    {"h6年度薪資", "年度員工薪資一覽表"},
    {"h7月出勤", "月出勤"},
    {"h8所得扣繳憑單", "所得扣繳憑單"},
    {"工作日曆", "工作日曆設定"},
    {"dbfpack", "請選擇"},
    {"syspass", "變更密碼"},
    {"s5更改交易對象代號", "更改交易對象代號"},
    {"s6系統設定", "系統設定"},
    {"s7系統資料備份", "系統資料備份"},
    {"dbfreindex", "請選擇"},
    {"loadbank", "請選擇"},
    {"user", "使用者設定"},
    {"user應收票據", "使用者設定"},
    {"user應付票據", "使用者設定"},
    {"user匯款", "使用者設定"},
    {"user薪資轉帳", "使用者設定"}};

/// The caption of the screen that is open inside the main window, under any dialog it has put up.
QString screenCaption(const MainWindow& window) {
  // A dialog is a window of its own and does not count here; without an open screen the result is
  // an empty string.
  const QMdiSubWindow* screen = window.findChild<QMdiArea*>()->currentSubWindow();
  return screen ? screen->widget()->windowTitle() : QString();
}

// A user who is not the supervisor and has no right at all: what each edition still offers.
using Menus = OfficeTest;

TEST_F(Menus, WithoutRightsOnlyTheUnguardedBarsCanBeChosen) {
  const QStringList edit = {"E.編輯", "1.還原", "2.重覆", "3.剪下", "4.複製", "5.貼上", "6.全選"};
  const QStringList small =
      QStringList{"A.基本資料", "X.退出系統"} + edit + QStringList{"S.系統管理", "3.密碼設定"};
  // Keyed by the edition's menuname. The lists follow the order of the menu, each pad before its
  // bars, because the comparison below is one of whole lists.
  const std::map<QString, QStringList> offered = {
      {"menu", QStringList{"A.基本資料", "X.退出系統", "H.人事薪資", "3.薪資所得稅額級距表", "A工作日曆"} +
                   edit + QStringList{"S.系統管理", "3.密碼設定", "7.索引重建", "8.載入最新銀行資料"}},
      {"應收票據", small},
      {"應付票據", small},
      {"匯款", small},
      {"薪資轉帳", QStringList{"A.基本資料", "7.薪資所得稅額級距表", "X.退出系統"} + edit +
                       QStringList{"S.系統管理", "3.密碼設定"}}};
  station.osystem.username = "SUPERVISO";  // A leading part of the supervisor's name is another user.
  // Cleared before buildMenu, so that the menu is built for a user without rights.
  station.osystem.rights.fill(Access::None);
  for (const Edition& edition : editions()) {
    PaperTray printers(home.filePath("paper.pdf"));
    MainWindow window(station, printers, allScreens());
    window.buildMenu(edition);
    QStringList enabled;
    for (const QAction* pad : window.menuBar()->actions()) {
      if (pad->isEnabled()) enabled << pad->text().remove(u'&');
      for (const QAction* bar : pad->menu()->actions()) {
        // A bar under a disabled pad cannot be reached, so it does not count even if it is enabled
        // itself. The text after the tab is the shortcut, and the ampersand marks the access key;
        // neither belongs to the expected name.
        if (!bar->isSeparator() && bar->isEnabled() && pad->isEnabled())
          enabled << bar->text().section(u'\t', 0, 0).remove(u'&');
      }
    }
    EXPECT_EQ(enabled, offered.at(edition.menuname)) << edition.menuname.toStdString();
  }
}

// 1024 pixels at 150 %, the narrowest screen of the usual scalings, hold every pad of every edition on the
// bar, where "»" would hide the last ones; a wide window keeps the usual spacing.
TEST_F(Menus, EveryPadStandsOnTheBarOfTheNarrowestScreen) {
  for (const Edition& edition : editions()) {
    PaperTray printers(home.filePath("paper.pdf"));
    MainWindow window(station, printers, allScreens());
    window.buildMenu(edition);
    const QMenuBar* bar = window.menuBar();
    const auto places = [bar] {
      QList<QRect> all;
      for (QAction* pad : bar->actions()) all << bar->actionGeometry(pad);
      return all;
    };
    window.resize(1366, 400);
    window.show();
    const QList<QRect> usual = places();
    // 1024 pixels at 150 % are 1024 * 2 / 3 = 682 logical pixels in integer arithmetic.
    window.resize(1024 * 2 / 3, 400);
    QStringList hidden;
    for (QAction* pad : bar->actions()) {
      if (!bar->rect().contains(bar->actionGeometry(pad))) hidden << pad->text().remove(u'&');
    }
    EXPECT_EQ(hidden, QStringList()) << edition.menuname.toStdString();
    window.resize(1366, 400);
    // Going back to the wide window must restore the exact places, so the narrow spacing may not
    // stick.
    EXPECT_EQ(places(), usual) << edition.menuname.toStdString();
  }
}

// The parameters are the position of the edition in editions() and the one access level given to
// all rights.
class EveryBar : public OfficeTest, public testing::WithParamInterface<std::tuple<int, Access>> {};

TEST_P(EveryBar, OpensItsScreenWithinTheSmallestDisplay) {
  const auto& [position, access] = GetParam();
  const Edition& edition = editions().at(position);
  station.osystem.rights.fill(access);
  PaperTray printers(home.filePath("paper.pdf"));
  MainWindow window(station, printers, allScreens());
  Driver ui(window);
  window.buildMenu(edition);
  window.resize(1366, 690);  // What a title bar and a task bar leave of 768.
  ui.run([&] { window.show(); });
  for (const MenuPad& pad : edition.pads) {
    for (const MenuBar& bar : pad.bars) {
      if (bar.prompt.isEmpty()) continue;
      SCOPED_TRACE(bar.prompt.toStdString());
      ui.menu(pad.prompt, bar.prompt);
      // The checks below use the front window, so the test ends here when the bar opened nothing.
      ASSERT_NE(ui.front(), nullptr);
      // A bar that is missing from kOpens makes at() throw, so it cannot slip through untested.
      const QString wanted = kOpens.at(bar.opens);
      // The caption may belong to the front window or to the screen beneath it, as when a screen
      // starts by putting up a dialog.
      EXPECT_TRUE(ui.title() == wanted || screenCaption(window) == wanted)
          << ui.title().toStdString() << " over " << screenCaption(window).toStdString();
      // The one message box accepted is a job's question; for another one the failure shows its
      // text.
      if (ui.hasMessage()) {
        EXPECT_EQ(ui.title(), "請選擇") << ui.front()->property("text").toString().toStdString();
      }
      const QSize needed = ui.front()->minimumSizeHint();
      EXPECT_LE(needed.width(), window.centralWidget()->width() - 8);
      EXPECT_LE(needed.height(), window.centralWidget()->height() - 28);
      // This bar leads to the login, so a user has to log in before the next bar can be tried. The
      // rights are then filled again, so that the remaining bars run with the access under test
      // whatever the login set.
      if (bar.opens == "logout") ui.type("supervisor\n");
      station.osystem.rights.fill(access);
      // Answering No ends the question without starting its job.
      if (ui.hasMessage()) ui.no();
      ui.closeAll();
    }
  }
}

// Range(0, 5) gives positions 0 to 4, which with two access levels makes ten cases. They are named
// by index, and the access varies fastest: index 7 is edition 3 with ReadOnly.
INSTANTIATE_TEST_SUITE_P(
    Editions, EveryBar,
    testing::Combine(testing::Range(0, 5), testing::Values(Access::Full, Access::ReadOnly)),
    [](const auto& each) { return std::to_string(each.index); });

}  // namespace
}  // namespace qorin::test
