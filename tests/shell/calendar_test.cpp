/*
 * Drives the work calendar screen by clicks and keys and reads the results back from its table.
 */
#include "support/driver.h"

namespace qorin::test {
namespace {

using Calendar = ScreenTest;

TEST_F(Calendar, YearsAreGeneratedChangedByClicksAndDeleted) {
  const auto typeOf = [this](int day) {
    return db().findOrBlank("calendar", {Date::roc(115, 12, day)}).integer("工作天");
  };
  open("工作日曆");
  EXPECT_EQ(ui.text("年月"), "2026.12");
  EXPECT_EQ(db().from("calendar").count(), 365);
  EXPECT_THAT((std::vector{typeOf(25), typeOf(26), typeOf(27), typeOf(28)}), ElementsAre(0, 1, 1, 0));
  // A step takes a day from 0 to 2, 2 to 1 and 1 to 0. Two clicks bring the 25th to 1; Up goes
  // back a week to the 18th, where Space sets 2.
  ui.click("25");
  ui.click("25");
  ui.key(Qt::Key_Up);
  ui.key(Qt::Key_Space);
  ui.click("26");
  ui.screenshot("工作日曆");
  EXPECT_THAT((std::vector{typeOf(18), typeOf(25), typeOf(26)}), ElementsAre(2, 1, 0));

  ui.click("年曆刪除");
  EXPECT_EQ(ui.yes(), "確定刪除2026年度工作日曆資料?");
  EXPECT_FALSE(ui.has("25"));
  ui.click("▼");
  EXPECT_EQ(ui.text("年月"), "2027.01");
  EXPECT_EQ(db().from("calendar").count(), 365);
  ui.click("▲");
  // A missing day would read as 0, so the 1 on the 26th shows that the deleted year was generated
  // afresh.
  EXPECT_THAT((std::vector{typeOf(18), typeOf(25), typeOf(26)}), ElementsAre(0, 0, 1));
}

}  // namespace
}  // namespace qorin::test
