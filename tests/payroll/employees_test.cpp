/*
 * Drives the staff, salary, tax bracket and attendance screens with typed keys and compares what
 * the boxes show with what the tables hold; the salary and attendance rules are also called
 * directly for their numeric cases. Messages are answered with ui.ok, ui.yes or ui.no, whose text
 * the tests compare. Several tests depend on the order of their steps, since one screen carries
 * its state from one entry to the next.
 */
#include <QScrollArea>
#include <QScrollBar>

#include "payroll/rules/attendance.h"
#include "payroll/rules/salary.h"
#include "payroll/staff.h"

namespace qorin::test {
namespace {

using namespace payroll;
using Employees = PayrollTest;

// On a workspace narrower than the screen, thirty Tabs lead out to the right and back: a box at the left
// edge brings the frame back to that edge, so that no caption before it is cut.
TEST_F(Employees, TabsLeadSidewaysAndBackToTheLeftEdge) {
  window.resize(560, 420);
  open("h1人事資料");
  const auto* frame = qobject_cast<const QScrollArea*>(ui.front());
  ASSERT_TRUE(frame);
  int backAtTheEdge = 0;
  for (int tab = 0; tab < 30; ++tab) {
    ui.type("\t");
    const QWidget* box = QApplication::focusWidget();
    const auto* caption = box->property("caption").value<QWidget*>();
    // Looks at a box only if its caption starts within 40 pixels of the left edge of the frame's
    // content, measured in the scrolled widget and not in the window.
    if (!caption || caption->mapTo(frame->widget(), QPoint()).x() > 40) continue;
    EXPECT_EQ(frame->horizontalScrollBar()->value(), 0) << ui.focused().toStdString();
    // Counts a box only when the frame has something to scroll. On a wide enough frame the value
    // would be 0 anyway and the check above would prove nothing, which the last expectation
    // catches.
    backAtTheEdge += frame->horizontalScrollBar()->maximum() > 0;
  }
  EXPECT_GT(backAtTheEdge, 0) << "the screen is wider than its frame";
}

TEST_F(Employees, OnlyAValidNationalIdIsKept) {
  open("h1人事資料");
  ui.type("e1\n陳美玲\n04595257\n");
  EXPECT_EQ(ui.ok(), "身份證04595257錯誤");
  // The joined text equals the bare caption, so the focus is back in the box and the box is empty.
  EXPECT_EQ(ui.focused() + ui.text("身份證字號"), "身份證字號");
  ui.alt('S');
  // An employee without an id can be saved, but is marked with 身份證錯誤; the valid id below clears
  // the mark.
  EXPECT_EQ(db().from("emp").where(field("身份證錯誤").isSet()).count(), 1);
  ui.fill("身份證字號", "a223456781");
  EXPECT_EQ(ui.text("性別"), "女");
  // The first contact address also fills the empty 戶籍地址. The second finds it filled and leaves it,
  // so 舊址 is what gets stored.
  ui.fill("連絡地址", "舊址");
  ui.fill("連絡地址", "新址");
  ui.alt('S');
  EXPECT_THAT(stored("emp", {"身份證錯誤", "戶籍地址"}), ElementsAre("|舊址"));
}

TEST_F(Employees, DeleteAndBackspacePassOverThePostcodesDash) {
  open("h1人事資料");
  ui.type("e1\n陳美玲\n");
  // One caret position, the keys pressed there and the text that must remain. The dash is only
  // shown: a key that meets it acts on the digit beyond, so Delete before the dash of 403-01 takes
  // the 0 and gives 403-1, and Backspace after it takes the 3 and gives 400-1.
  struct Case {
    int right;  ///< From the start of "403-01".
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* shown;
  };
  const Case cases[] = {
      {3, {{Qt::Key_Delete, {}}}, "403-1"},
      {3, {{Qt::Key_Delete, {}}, {Qt::Key_Delete, {}}}, "403"},
      {3, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Delete, {}}}, "403-1"},
      {4, {{Qt::Key_Backspace, {}}}, "400-1"},
      {4, {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Backspace, {}}}, "400-1"},
      {2,
       {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Delete, {}}},
       "400-1"}};
  for (const Case& each : cases) {
    // Filled anew for each case, so that no case starts from the digits the one before it left.
    ui.fill("郵遞區號", "40301");
    ui.click("郵遞區號");
    ui.key(Qt::Key_Home);
    for (int step = 0; step < each.right; ++step) ui.key(Qt::Key_Right);
    for (const auto& [key, modifiers] : each.keys) ui.key(key, modifiers);
    EXPECT_EQ(ui.text("郵遞區號"), each.shown) << each.right << " " << each.keys.size();
  }
  ui.screenshot("人事資料-郵遞區號");
  ui.key(Qt::Key_Tab);
  ui.alt('S');
  // The last case showed 400-1; the table holds the digits without the dash.
  EXPECT_THAT(stored("emp", {"郵遞區號"}), ElementsAre("4001"));
}

TEST_F(Employees, TheSexIsTakenFromAnIdThatTellsIt) {
  open("h1人事資料");
  ui.type("e1\n陳美玲\n");
  // A resident's number of the older form, with a letter in the second place, leaves the sex as it was.
  const std::pair<const char*, const char*> cases[] = {
      {"A912345673", "女"},
      {"AA12345675", "女"},
      {"A812345671", "男"},
      {"FD12345676", "男"},
      {"A223456781", "女"}};
  // The order matters, as each id starts from the sex the one before it left: AA12345675 keeps the
  // 女 of A912345673, and FD12345676 the 男 of A812345671.
  for (const auto& [id, sex] : cases) {
    ui.fill("身份證字號", id);
    EXPECT_EQ(ui.text("身份證字號") + ui.text("性別"), id + QString(sex));
  }
}

TEST_F(Employees, DependantsAreKeptOnBothScreens) {
  hire("E1", "王小明");
  open("h1人事資料");
  ui.page("健保眷屬資料");
  ui.type("王小妹\nA123\n");
  // Unlike an employee's, a dependant's wrong id is only warned about: A123 stays in the row.
  EXPECT_EQ(ui.ok(), "身份證字號錯誤");
  ui.type("1050301\n3\n1050401\n");
  ui.screenshot("人事資料-眷屬");
  EXPECT_EQ(ui.rows({"NO", "身份證字號", "稱謂說明"}), QStringList{"1|A123|子女"});
  ui.alt('S');
  ui.page("基本資料瀏覽");
  ui.screenshot("人事資料-瀏覽");
  EXPECT_EQ(ui.rows({"現任部門"}), QStringList{"管理部"});

  open("h2薪資基本資料");
  ui.page("薪資勞健保資料");
  EXPECT_EQ(ui.rows({"稱謂"}), QStringList{"子女"});
  ui.clickCell(0, "稱謂");
  // The cell's editor has no caption of its own, hence the empty name. The choice is stored by its
  // code, 5, and not by its text.
  ui.choose("", "孫子女");
  ui.screenshot("薪資基本資料-勞健保");
  ui.alt('S');
  EXPECT_THAT(stored("emp1", {"員工代號", "稱謂"}), ElementsAre("E1|5"));
}

TEST_F(Employees, ThePartnerIndexFollowsOnlyAfterASaveHoweverTheScreenCloses) {
  hire("E1", "甲");
  add("ctrl", {{"交易對象", "員工"}, {"代號", "GONE"}});
  for (const char* screen : {"h1人事資料", "h2薪資基本資料"}) {
    // Both screens are opened and left without a save, which must write nothing, though the index
    // lacks E1 and still holds GONE.
    open(screen);
    EXPECT_FALSE(writes([&] { ui.alt('X'); }));
  }
  open("h2薪資基本資料");
  ui.alt('S');
  ui.run([&] { window.closeScreens(); });
  // Closing the salary screen after a save adds E1 but leaves GONE. Closing the staff screen after
  // a save, below, also removes GONE and takes over the new name.
  EXPECT_THAT(stored("ctrl", {"代號", "帳號"}), ElementsAre("E1|00110000010", "GONE|"));
  open("h1人事資料");
  ui.fill("姓名", "乙");
  ui.alt('S');
  ui.run([&] { window.closeScreens(); });
  EXPECT_THAT(stored("ctrl", {"代號", "名稱", "帳號"}), ElementsAre("E1|乙|00110000010"));
}

TEST_F(Employees, ANewEmployeeTypedAndNotSavedIsAskedAboutOnExit) {
  open("h1人事資料");
  ui.type("E7\n林志明\n");
  // Alt+X and Escape both ask before leaving. No drops the new employee, yes stores it.
  ui.alt('X');
  EXPECT_EQ(ui.no(), "資料已修改, 是否存檔?");
  EXPECT_EQ(db().from("emp").count(), 0);

  open("h1人事資料");
  ui.type("E7\n林志明\n");
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.yes(), "資料已修改, 是否存檔?");
  EXPECT_THAT(stored("emp", {"員工代號", "姓名"}), ElementsAre("E7|林志明"));
}

TEST_F(Employees, AreFoundByTheStartOfTheirName) {
  hire("E1", "李四");
  hire("E2", "王小明", {{"現任職稱", "經理"}});
  hire("E3", "王大年", {{"離職日期", Date::roc(114, 1, 1)}});
  open("h1人事資料");
  ui.alt('Z');
  ui.type("張\n");
  EXPECT_EQ(ui.ok(), "無此員工姓名");
  ui.type("王\n");
  ui.screenshot("姓名搜尋");
  // E3 has left the company and is still found. The second row is then taken with Down and Enter,
  // which shows that the choice follows the list's order and not the codes.
  EXPECT_EQ(ui.rows({"員工代號", "部門", "職稱"}), (QStringList{"E3|管理部|", "E2|管理部|經理"}));
  ui.key(Qt::Key_Down);
  ui.type("\n");
  EXPECT_EQ(ui.focused() + ui.text("員工代號"), "員工代號E2");
  ui.alt('Z');
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.text("員工代號"), "E2");
}

TEST_F(Employees, TheirTaxComesFromTheBracketAtOrAboveTheDeclaredSalary) {
  // Amounts that differ from their neighbours tell which bracket and which dependants column was
  // read. 扶養11人 also serves larger numbers: 999,999 with 25 dependants takes the top bracket's 77.
  change("montax", field("月薪所得") == 500000, {{"扶養11人", 77}});
  change("montax", field("月薪所得") == 80000, {{"扶養0人", 11}, {"扶養10人", 21}, {"扶養11人", 22}});
  const std::pair<Assignments, QString> cases[] = {
      {{{"薪別", "月薪"}, {"basic01", 90000}, {"basic02", 500}, {"basic03", 3000}}, "90,500|0"},
      {{{"薪別", "月薪"}, {"basic01", 90501}}, "90,501|2,020"},
      {{{"薪別", "日薪"}, {"basic01", 3333}, {"扶養人數", 1}}, "99,990|2,050"},
      {{{"申報薪資", 95000}, {"basic01", 1}}, "95,000|2,220"},
      {{{"申報薪資", 999999}, {"扶養人數", 25}}, "999,999|77"},
      {{{"薪別", "月薪"}, {"basic01", 95000}, {"自動計算", false}}, "0|0"},
      {{{"申報薪資", 199600}, {"扶養人數", 3}}, "199,600|12,090"},
      {{{"申報薪資", 500000}}, "500,000|100,700"},
      {{{"申報薪資", 0}}, "0|11"},
      {{{"申報薪資", 80000}, {"扶養人數", 10}}, "80,000|21"},
      {{{"申報薪資", 80000}, {"扶養人數", 11}}, "80,000|22"},
      {{{"申報薪資", 80001}, {"扶養人數", 11}}, "80,001|0"},
      {{{"薪別", "日薪"}, {"basic01", 1000}, {"basic02", 200}, {"basic03", 100}}, "36,000|11"},
      {{{"薪別", ""}, {"申報薪資", 91000}, {"basic01", 95000}}, "91,000|2,020"},
  };
  // With 月薪, basic01 and basic02 count but basic03 does not: 90,000 + 500 = 90,500. With 日薪 the
  // sum is taken thirty times: 1,200 gives 36,000. Without a 薪別 the typed 申報薪資 stands. One dollar
  // above a bracket moves to the next, so 90,501 pays the 2,020 of 91,000.
  for (const auto& [values, expected] : cases) {
    RowSet employees(schema::table("emp"));
    employees.append({{"自動計算", true}}).set(values);
    computeSalary(db(), employees[0], readSlots(db(), SlotGroup::Fixed));
    EXPECT_THAT(printedRows(employees, {"申報薪資", "固定稅款"}), ElementsAre(expected));
  }
  Transaction transaction(db());
  // With no bracket at all the tax becomes 0; the old 5 must not remain.
  db().from("montax").remove();
  transaction.commit();
  RowSet employees(schema::table("emp"));
  employees.append({{"自動計算", true}, {"申報薪資", 95000}, {"固定稅款", 5}});
  計算稅款(db(), employees[0]);
  EXPECT_EQ(employees[0].number("固定稅款"), 0);
}

TEST_F(Employees, SalaryDataIsCheckedAndCanBeWrittenAtOnce) {
  hire("E1", "甲");
  hire("E2", "乙");
  open("h2薪資基本資料");
  ui.type("e9\n");
  EXPECT_EQ(ui.ok(), "員工代號(E9)未建檔");
  ui.fill("員工代號", "E2");
  // From here each accepted entry is stored without Alt+S, so the refused account number must not
  // have reached the table.
  ui.click("立即寫檔");
  ui.fill("申報薪資", "95000");
  ui.click("帶出薪資所得稅");
  ui.fill("銀行代號", "8880010");
  ui.fill("薪資帳號", "00110000011");
  EXPECT_EQ(ui.ok(), "岱沐商銀帳號錯誤");
  EXPECT_EQ(ui.focused(), "薪資帳號");
  EXPECT_EQ(stored("emp", {"薪資帳號"})[1], "00110000010");
  ui.key(Qt::Key_Delete);
  ui.fill("銀行代號", "8810017");
  // Another bank's code brings a warning but is kept, and its account number is not held to the
  // same check, so 123 is accepted.
  EXPECT_EQ(ui.ok(), "轉帳作業只有岱沐商銀帳號有效");
  ui.type("123\n");
  ui.page("瀏覽");
  ui.screenshot("薪資基本資料-瀏覽");
  ui.alt('X');
  EXPECT_THAT(stored("emp", {"固定稅款", "付款行庫", "薪資帳號"}),
              ElementsAre("0||00110000010", "2,220|8810017|123"));
  // Writing at once leaves the partner index alone.
  EXPECT_FALSE(db().from("ctrl").exists());
}

TEST_F(Employees, TheTaxTableIsEditedInPlace) {
  open("h3薪資所得稅額級距表");
  ui.clickCell(0, "扶養1人");
  ui.type("15\n");
  ui.clickCell(0, "月薪所得");
  ui.type("81200\n");
  ui.screenshot("稅額級距表");
  // The edited row was the first and has moved to third place, since the rows are sorted by
  // income, and its 15 moved with it.
  EXPECT_EQ(ui.rows({"月薪所得", "扶養1人"}).mid(0, 3), (QStringList{"80,500|0", "81,000|0", "81,200|15"}));
  ui.clickCell(1, "");
  EXPECT_THAT(ui.yes(), Has("81,000"));
  EXPECT_EQ(stored("montax", {"月薪所得"}).mid(0, 2), (QStringList{"80,500", "81,200"}));
}

TEST_F(Employees, DaysInServiceCountTheFirstDayButNotTheLast) {
  const auto day = [](int month, int number) { return Date::roc(115, month, number); };
  const std::pair<Date, Date> spans[] = {
      {day(11, 10), {}},         {{}, {}},
      {day(11, 30), {}},         {day(1, 1), day(11, 10)},
      {{}, day(11, 1)},          {day(11, 5), day(11, 20)},
      {day(11, 10), day(12, 9)}, {day(11, 20), day(11, 5)},
      {day(12, 1), {}}};
  // The codes 1 to 9 follow the order of the spans, so the expected days can be read against them.
  for (int number = 0; const auto& [hired, left] : spans)
    hire(QString::number(++number), "某", {{"到職日期", hired}, {"離職日期", left}});
  generateAttendance(db(), {115, 11});
  // Generating again, from a colleague's connection, counts the working days anew, so the 3 turns
  // back into 21, but keeps the typed sick leave of 1.5.
  change("timon", employee("1"), {{"工作天數", 3}, {"病假天數", 1.5_d}});
  generateAttendance(colleague()->database(), {115, 11});
  // November has 30 days. Hired on the 10th gives 30 - 10 + 1 = 21, leaving on the 10th gives 9,
  // and the 5th to the 20th gives 15. Leaving before being hired gives no negative number. Nine
  // employees yield eight rows.
  EXPECT_THAT(stored("timon", {"工作天數"}), ElementsAre("21", "30", "1", "9", "0", "15", "21", "0"));
  EXPECT_EQ(db().from("timon").sum("病假天數"), 1.5_d);
}

TEST_F(Employees, AttendanceIsGeneratedTypedPrintedAndDeleted) {
  hire("E1", "王小明", {{"公司編號", "02"}});
  hire("E2", "陳美玲");
  open("h7月出勤");
  ui.alt('A');
  ui.fill("月份", "13");
  ui.alt('Y');
  EXPECT_EQ(ui.ok(), "年度或月份資料錯誤");
  ui.fill("月份", "12");
  ui.screenshot("月出勤產生");
  ui.alt('Y');
  ui.fill("員工代號", "E9");
  EXPECT_EQ(ui.ok(), "無此月出勤資料");
  // The typed 20.5 lands on E2, the first record: company 01 comes before E1's company 02. The
  // report keeps that order, with a page for each company.
  ui.type("\n20.5\n");
  ui.screenshot("月出勤");
  ui.alt('S');
  ui.page("出勤瀏覽");
  ui.screenshot("月出勤-瀏覽");
  ui.page("出勤");
  ui.alt('P');
  ui.screenshot("月出勤印表");
  ui.click("月出勤報表");
  EXPECT_THAT(print().split(u'\f').mid(0, 2),
              ElementsAre(AllOf(Has("晴川實業"), Has("E2 陳美玲 31 20.50")), Has("E1 王小明 31 0.00")));
  ui.alt('C');
  ui.alt('D');
  ui.alt('Y');
  // After E2 is deleted the screen moves on to the record that is left.
  EXPECT_EQ(ui.text("員工代號"), "E1");
  ui.alt('D');
  ui.click("刪除本月出勤全部資料");
  ui.screenshot("月出勤刪除");
  ui.alt('Y');
  EXPECT_EQ(ui.yes(), "確定刪除 115年12月所有資料?");
  EXPECT_FALSE(db().from("timon").exists());
}

}  // namespace
}  // namespace qorin::test
