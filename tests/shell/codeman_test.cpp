#include "support/driver.h"

namespace qorin::test {
namespace {

class CodeTables : public ScreenTest {
 protected:
  void openDepartments() {
    open("codeman");
    ui.choose("代碼說明", "部門");
  }
  QStringList departments() { return stored("c_dept", {"部門代號"}); }
  QString print() {
    ui.alt('P');
    return Desk::print();
  }
};

// What the table holds at every moment is what the grid could be left with: a taken code is refused in its
// cell and stored nowhere, a line without a code is not stored, and after every notice, however it is
// closed, what is typed next adds to the cell (Backspace takes one character, not a selection).
TEST_F(CodeTables, ATableHoldsEachCodeOnceAndANoticeLeavesNothingSelected) {
  const QStringList untouched = {"01|管理部", "02|財務部", "03|業務部", "04|生產部"};
  const auto held = [this] { return stored("c_dept", {"部門代號", "部門名稱"}); };
  openDepartments();
  ui.key(Qt::Key_F3);
  ui.type("\t沒有代號\t");
  EXPECT_EQ(held(), untouched) << "a line without a code";
  ui.key(Qt::Key_F3);
  ui.type("01\t");
  EXPECT_EQ(ui.ok(), "部門代號=01 重覆");
  EXPECT_EQ(held(), untouched);
  ui.key(Qt::Key_Backspace);
  ui.type("5\t研發部");
  ui.key(Qt::Key_Down);
  EXPECT_THAT(held(), Contains("05|研發部"));

  const int line = ui.currentRow();
  ui.clickCell(line, "部門代號");
  ui.type("04");
  ui.key(Qt::Key_Up);
  ui.key(Qt::Key_Escape);  // the other way out of the notice
  EXPECT_EQ(ui.currentRow(), line);
  ui.key(Qt::Key_Backspace);
  ui.type("6");
  ui.key(Qt::Key_Up);
  EXPECT_EQ(held(), (QStringList{"01|管理部", "02|財務部", "03|業務部", "04|生產部", "06|研發部"}));

  // Codes that occur twice all the same, from elsewhere, keep the user in the grid with their list.
  add("c_dept", {{"部門代號", "03"}, {"部門名稱", "別處的"}});
  ui.clickCell(1, "部門名稱");
  ui.alt('C');
  EXPECT_EQ(ui.errors(), QStringList{"部門代號=03 重覆"});
  ui.type("X");
  EXPECT_EQ(ui.text("部門名稱"), "財務部X");
  ui.key(Qt::Key_F4);
  EXPECT_EQ(ui.no(), "確定刪除部門代號=02 本筆資料?");
  ui.type("Y");
  ui.alt('C');
  EXPECT_EQ(ui.errors(), QStringList{"部門代號=03 重覆"});
  EXPECT_EQ(ui.text("部門名稱"), "財務部XY");
  ui.clickCell(ui.currentRow() + 2, "部門代號");
  ui.type("07");
  ui.alt('C');
  EXPECT_EQ(ui.title(), "");
  EXPECT_EQ(
      held(), (QStringList{"01|管理部", "02|財務部XY", "03|業務部", "04|生產部", "06|研發部", "07|別處的"}));
}

TEST_F(CodeTables, DeletingAsksAndLeavesThePointerOnTheNextLine) {
  openDepartments();
  ui.clickCell(3, "部門名稱");
  ui.key(Qt::Key_F4);
  EXPECT_EQ(ui.no(), "確定刪除部門代號=04 本筆資料?");
  ui.type("二廠");
  ui.key(Qt::Key_Up);
  ui.key(Qt::Key_F4);
  ui.yes();
  EXPECT_THAT(
      stored("c_dept", {"部門代號", "部門名稱"}), ElementsAre("01|管理部", "02|財務部", "04|生產部二廠"));
  EXPECT_THAT(print(), AllOf(Has("部門代碼表"), Has("04 生產部二廠")));
  ui.alt('C');
  EXPECT_EQ(ui.title(), "");
}

TEST_F(CodeTables, ALineChangedElsewhereIsRefusedAndShownAsStored) {
  openDepartments();
  const auto other = colleague();
  {
    Transaction transaction(other->database());
    other->database().from("c_dept").where(field("部門代號") == "02").update({{"部門名稱", "別處改的"}});
    transaction.commit();
  }
  ui.clickCell(1, "部門代號");
  ui.type("09\t");
  EXPECT_EQ(ui.ok(), "這筆資料已被其他工作站或其他視窗更改或刪除, 本次修改未存檔.");
  EXPECT_THAT(ui.rows({"部門代號", "部門名稱"}), Contains("02|別處改的"));
  EXPECT_THAT(
      stored("c_dept", {"部門代號", "部門名稱"}), AllOf(Contains("02|別處改的"), Not(Contains("09|財務部"))));
}

TEST_F(CodeTables, NoOtherTableCanBeReachedThroughTheList) {
  openDepartments();
  ui.key(Qt::Key_F7);
  ui.key(Qt::Key_F3);
  ui.type("user\t使用者");
  ui.screenshot("代碼檔清單");
  ui.alt('C');
  ui.choose("代碼說明", "使用者");
  EXPECT_EQ(ui.ok(), "「user」不是代碼檔，無法開啟.");
  EXPECT_EQ(ui.text("代碼說明"), "部門");
}

TEST_F(CodeTables, ATableRenamedInTheListIsShownUnderItsNewName) {
  openDepartments();
  ui.key(Qt::Key_F7);
  ui.clickCell(2, "代碼說明");
  ui.type("部門別");
  ui.alt('C');
  EXPECT_EQ(ui.text("代碼說明"), "部門別");
  EXPECT_THAT(print(), Has("部門別代碼表"));
}

TEST_F(CodeTables, AReadOnlyRightWritesNothing) {
  add("c_dept", {{"部門名稱", "沒有代號"}});
  const QStringList before = departments();
  setRight(8, Access::ReadOnly);
  openDepartments();
  ui.clickCell(1, "部門代號");
  ui.type("9");
  ui.key(Qt::Key_F3);
  ui.key(Qt::Key_F4);
  ui.alt('C');
  EXPECT_EQ(departments(), before);
}

TEST_F(CodeTables, AnEmptyTablePrintsItsHeadingsEvenWithoutAPrinter) {
  Transaction emptying(db());
  db().from("c_dept").remove();
  emptying.commit();
  openDepartments();
  EXPECT_THAT(print(), Has("部門代號 部門名稱"));

  printers.names.clear();
  ui.alt('P');
  EXPECT_THAT(ui.ok(), Has("未安裝任何印表機"));
  ui.screenshot("代碼表輸出");
  ui.type("\n");
  ui.chooseFile(home.filePath("代碼表"));
  EXPECT_THAT(ui.ok(), Has("代碼表.pdf"));
  EXPECT_THAT(pdfText(home.filePath("代碼表.pdf")), AllOf(Has("部門代碼表"), Has("部門代號 部門名稱")));
  EXPECT_EQ(ui.title(), "代碼管理");
}

}  // namespace
}  // namespace qorin::test
