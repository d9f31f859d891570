/*
 * Decides who counts as employed in a month, judges national IDs, gathers one period's rows while
 * a generation fills them, and finds employees by name. EmployeeRecords keeps two copies of the
 * stored rows: of() hands out the working copy, adding a row for an employee who has none, and
 * write() compares that copy with the untouched one to find what has to be stored.
 */
#include "payroll/rules/employees.h"

#include "shell/rules/routines.h"

namespace qorin::payroll {

bool isInService(const Row& employee, Date day1) {
  const Date left = employee.date("離職日期");
  // For the month beginning 1 August, a leaving date of 1 August still counts and 31 July does
  // not; a hire on 31 August counts as well.
  return employee.date("到職日期") <= day1.endOfMonth() && (left.isEmpty() || left >= day1);
}

bool acceptNationalId(Row& employee) {
  constexpr int kLength = 10;
  const QString id = employee.text("身份證字號").trimmed();
  if (id.isEmpty()) return true;
  const bool valid = id.size() == kLength && checkban(id) == IdCheck::Valid;
  // Set for a valid ID too, so that a corrected number takes the earlier mark away.
  employee.set("身份證錯誤", !valid);
  if (!valid) {
    employee.clear("身份證字號");
    return false;
  }
  // The older resident's number, with a letter in the second place, says nothing of the sex.
  if (id[1].isDigit()) employee.set("性別", id[1] == u'1' || id[1] == u'8' ? "男" : "女");
  return true;
}

EmployeeRecords::EmployeeRecords(Database& database, Row blank, const Condition& period)
    : database_(database),
      blank_(std::move(blank)),
      asRead_(database.from(blank_.table().name()).where(period).all()),
      rows_(asRead_) {
  database.requireTransaction();
  for (int position = 0; position < rows_.size(); ++position)
    positions_.insert(rows_[position].text("員工代號"), position);
}

Row& EmployeeRecords::of(const Row& employee) {
  const QString code = employee.text("員工代號");
  // Positions stay right because rows are only appended until write(), whereas an append may move
  // the rows themselves.
  if (const int position = positions_.value(code, -1); position >= 0) return rows_[position];
  positions_.insert(code, rows_.size());
  Row& added = rows_.append(blank_);
  added.set("員工代號", code);
  return added;
}

void EmployeeRecords::write() && {
  for (int position = 0; position < asRead_.size(); ++position) {
    if (rows_[position] != asRead_[position]) database_.update(rows_[position]);
  }
  // The loop has dealt with the stored rows, so dropping them leaves just the new ones to insert.
  // The positions are wrong from here on.
  rows_.remove(0, asRead_.size());
  database_.insertAll(blank_.table().name(), rows_);
}

const Table& nameMatches() {
  static const Table table({}, {C("姓名", 10), C("員工代號", 6), C("部門", 10), C("職稱", 10), L("已離職")});
  return table;
}

// An empty text lists everybody, including those who have left; `已離職` tells them apart.
RowSet employeesNamed(Database& database, const QString& start) {
  Related departments(database, "c_dept");
  RowSet matches(nameMatches());
  database.from("emp")
      .where(start.isEmpty() ? Condition() : field("姓名").startsWith(start))
      .orderBy({"姓名", "員工代號"})
      .only({"姓名", "員工代號", "現任部門", "現任職稱", "離職日期"})
      .forEach([&](const Row& employee) {
        matches.append(employee).set(
            {{"部門", departments({employee["現任部門"]})["部門名稱"]},
             {"職稱", employee["現任職稱"]},
             {"已離職", !employee.isBlank("離職日期")}});
      });
  return matches;
}

}  // namespace qorin::payroll
