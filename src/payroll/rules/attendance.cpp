/*
 * Creates and deletes the monthly attendance rows in `timon`. Generation walks through all
 * employees, fills in the days in service for those employed in the month and writes the rows in
 * one transaction.
 */
#include "payroll/rules/attendance.h"

#include "payroll/rules/employees.h"

namespace qorin::payroll {
namespace {

/// The day of hiring counts and the day of leaving does not.
qint64 daysInService(const Row& employee, Date day1) {
  // Someone hired on 10 June has 21 days in June, counted from the 10th to 1 July; leaving on 20
  // June makes it 10.
  const Date from = std::max(day1, employee.date("到職日期"));
  Date until = day1.plusMonths(1);
  if (!employee.isBlank("離職日期")) until = std::min(until, employee.date("離職日期"));
  // Hiring after the month or leaving before it would give a negative count.
  return std::max<qint64>(from.gregorian().daysTo(until.gregorian()), 0);
}

void deleteRows(Database& database, const Condition& which) {
  Transaction transaction(database);
  database.from("timon").where(which).remove();
  transaction.commit();
}

}  // namespace

const Names& attendanceFigures() {
  static const Names figures = {
      "工作天數", "正工天數", "加班天數", "總出勤天數", "曠職天數", "公假天數", "病假天數", "婚假天數",
      "喪假天數", "產假天數", "事假天數", "遲到次數",   "遲到分鐘", "早退次數", "早退分鐘", "未打卡次數"};
  return figures;
}

void generateAttendance(Database& database, const Month& month) {
  const Date day1 = month.day1();
  Transaction transaction(database);
  // The row given here carries the year and month for employees who have no record yet.
  EmployeeRecords records(
      database, Row(database.table("timon"), {{"年度", month.年度}, {"月份", month.月份}}), month.records());
  database.from("emp").only({"員工代號", "到職日期", "離職日期"}).forEach([&](const Row& employee) {
    if (isInService(employee, day1)) records.of(employee).set("工作天數", daysInService(employee, day1));
  });
  std::move(records).write();
  transaction.commit();
}

void deleteAttendance(Database& database, const Row& record) {
  deleteRows(database, Month::of(record).records() && field("員工代號") == record["員工代號"]);
}

void deleteAttendance(Database& database, const Month& month) { deleteRows(database, month.records()); }

}  // namespace qorin::payroll
