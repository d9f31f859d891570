#include "app/screens.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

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
      ASSERT_NE(ui.front(), nullptr);
      if (ui.hasMessage()) {
        EXPECT_EQ(ui.title(), "請選擇") << ui.front()->property("text").toString().toStdString();
      }
      const QSize needed = ui.front()->minimumSizeHint();
      EXPECT_LE(needed.width(), window.centralWidget()->width() - 8);
      EXPECT_LE(needed.height(), window.centralWidget()->height() - 28);
      if (bar.opens == "logout") ui.type("supervisor\n");
      station.osystem.rights.fill(access);
      if (ui.hasMessage()) ui.no();
      ui.closeAll();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, EveryBar,
    testing::Combine(testing::Range(0, 5), testing::Values(Access::Full, Access::ReadOnly)),
    [](const auto& each) { return std::to_string(each.index); });

}  // namespace
}  // namespace qorin::test
