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

TEST_F(CodeTables, AGridWithDuplicatesCannotBeLeftAndBlankCodesGo) {
  openDepartments();
  ui.key(Qt::Key_F3);
  ui.type("\t沒有代號\t");
  ui.key(Qt::Key_F3);
  ui.type("01\t研發部");
  ui.screenshot("代碼管理");
  ui.click("代碼說明");
  EXPECT_EQ(ui.errors(), QStringList{"部門代號=01 重覆"});
  // Back in the cell after the notice, what is typed adds to the value: nothing there is selected.
  ui.type("一");
  ui.click("代碼說明");
  ui.errors();
  ui.key(Qt::Key_Escape);
  ui.errors();
  ui.clickCell(1, "部門代號");
  ui.type("00");
  EXPECT_THAT(print(), AllOf(Has("部門代碼表"), Has("00 研發部一")));
  EXPECT_EQ(departments(), (QStringList{"00", "01", "02", "03", "04"}));

  ui.clickCell(4, "部門名稱");
  ui.key(Qt::Key_F4);
  EXPECT_EQ(ui.no(), "確定刪除部門代號=04 本筆資料?");
  ui.type("製造部");
  ui.key(Qt::Key_Up);
  ui.key(Qt::Key_F4);
  ui.yes();
  EXPECT_THAT(stored("c_dept", {"部門代號", "部門名稱"}),
              ElementsAre("00|研發部一", "01|管理部", "02|財務部", "04|製造部"));
  ui.alt('C');
  EXPECT_EQ(ui.title(), "");
}

TEST_F(CodeTables, NoOtherTableCanBeReachedThroughTheList) {
  openDepartments();
  ui.key(Qt::Key_F7);
  ui.key(Qt::Key_F3);
  ui.type("user\t使用者");
  ui.screenshot("代碼檔清單");
  ui.alt('C');
  ui.choose("代碼說明", "使用者");
  EXPECT_EQ(ui.ok(), "「user」不是代碼檔, 無法開啟.");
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
