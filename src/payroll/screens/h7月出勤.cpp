/*
 * Shows and edits monthly attendance in timon, one row for each employee and month. Both the boxes
 * and the browse columns come from attendanceFigures(). New rows are left to a generating dialog,
 * and deleting covers one record or the whole month.
 */
#include "payroll/screens/h7月出勤.h"

#include "payroll/rules/attendance.h"
#include "payroll/screens/deletionchoice.h"
#include "payroll/screens/h7月出勤印表.h"
#include "payroll/screens/h7月出勤產生.h"
#include "payroll/screens/rights.h"

namespace qorin::payroll {

h7月出勤::h7月出勤(Context& context)
    : EmployeeForm(
          context,
          {.caption = "月出勤",
           .dbf = "timon",
           .key = schema::table("timon").key(),
           .使用權限系統編碼 = kPayRight,
           .newWhenEmpty = false,
           .variables = schema::table("timon").only(schema::table("timon").key())}) {
  std::vector<Item> boxes;
  GridColumns columns = {"年度", "月份", "員工代號", relatedColumn("姓名", "emp", {"員工代號"}, "姓名")};
  for (const Name& name : attendanceFigures()) {
    boxes.push_back(figure(box(labelOf(name), name)).width(6));
    // This figure has a box on the edit page but no column in the list.
    if (name != "未打卡次數") columns.emplace_back(name);
  }
  content({{box("年度:", "年度"), box("月份:", "月份"), codeSearchBox(),
            related("姓名:", "emp", {"員工代號"}, "姓名"), nameSearchButton()}});
  // The figures are grouped by position: 0 to 3 are days, 4 to 10 leave and absence, and 11
  // onwards clocking. attendanceFigures() must give at least 11 names, and a change in its order
  // moves boxes between the groups.
  editPage("出勤", {{group("天數", inColumns({boxes.begin(), boxes.begin() + 4}, 1)),
                     group("請假與曠職", inColumns({boxes.begin() + 4, boxes.begin() + 11}, 1)),
                     group("打卡", inColumns({boxes.begin() + 11, boxes.end()}, 1))}});
  browsePage("出勤瀏覽", std::move(columns));
  onPrint([this] { h7月出勤印表(this->context()).exec(); });
}

void h7月出勤::newRow() {
  if (!mayLeaveRow()) return;
  // The dialog's result is not looked at, so the last row is shown even after a cancel.
  h7月出勤產生(context()).exec();
  showRow(rows().last());
}

void h7月出勤::deleteRow() {
  // Needs a stored row; the copy is still there for showRowBefore() once the row is gone.
  const Row record = *draft().stored();
  const Month month = Month::of(record);
  const Deletion choice = h7月出勤刪除(context(), month);
  if (choice == Deletion::ThisRecord) {
    deleteAttendance(database(), record);
    showRowBefore(record);
  } else if (choice == Deletion::WholePeriod && yesno(month.namedIn("確定刪除%1年%2月所有資料?"))) {
    deleteAttendance(database(), month);
    showRow(rows().last());
  }
}

}  // namespace qorin::payroll
