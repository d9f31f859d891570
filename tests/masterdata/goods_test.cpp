/*
 * Enters two goods by keyboard, then checks the list, the printout and the warning about a name
 * already in use.
 */
#include "support/driver.h"

namespace qorin::test {
namespace {

using Goods = ScreenTest;

TEST_F(Goods, AreEnteredBrowsedAndPrintedByKeyboard) {
  open("a5貨品資料");
  ui.type("b2\n不鏽鋼螺絲 M6\n包\n12.5\n1800\n\n");
  EXPECT_EQ(ui.notices(), QStringList{"存檔成功!"});
  ui.alt('A');
  ui.type("a1\n不鏽鋼螺絲 M6\n");
  // The message warns without refusing: A1 is stored below under the same name as B2.
  EXPECT_EQ(ui.ok(), "此品名已建檔!");
  ui.key(Qt::Key_Down);
  ui.type("\n\n9999999999999999.99\n");
  ui.screenshot("貨品資料");
  ui.alt('S');
  ui.key(Qt::Key_PageDown, Qt::ControlModifier);
  ui.screenshot("貨品資料-瀏覽");
  // The largest price has 18 digits, more than a double holds exactly, so rounding would show
  // here.
  EXPECT_EQ(ui.rows(), (QStringList{"A1|不鏽鋼螺絲 M6|個|NT$0.00|NT$9,999,999,999,999,999.99",
                                    "B2|不鏽鋼螺絲 M6|包|NT$12.50|NT$1,800.00"}));
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("B2 不鏽鋼螺絲 M6 包 12.50 1,800.00"), Has("共 2 筆")));
}

TEST_F(Goods, RenamingAStoredItemDoesNotWarn) {
  add("pro", {{"貨品編號", "A"}});
  add("pro", {{"貨品編號", "B"}, {"品名規格", "同名"}});
  open("a5貨品資料");
  ui.fill("品名規格", "同名");
  EXPECT_FALSE(ui.hasMessage());
}

}  // namespace
}  // namespace qorin::test
