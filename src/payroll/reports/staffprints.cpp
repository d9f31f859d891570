/*
 * Builds the lists of employees, their hirings and departures, their salary data and their
 * attendance. The functions share one landscape layout grouped by company and add their own
 * columns, and some add a second line under each employee. Rows come from `emp` or `timon` and
 * gain company, department or bank branch names through joins before they are returned with the
 * layout.
 */
#include "payroll/reports/staffprints.h"

#include "masterdata/rules/directory.h"
#include "payroll/rules/attendance.h"
#include "payroll/rules/slots.h"
#include "platform/values/big5.h"

namespace qorin::payroll {
namespace {

using namespace report;

RowSet employees(Database& database, const Condition& which) {
  return withCompanyNames(
      database, database.from("emp").where(which).orderBy({"公司編號", "員工代號"}).all());
}

// `sheetno` repeats the employee code in front of the employee's own fields. An employee stays in
// the list whether or not the department is found.
RowSet personnel(Database& database, const Condition& which) {
  const RowSet found = employees(database, which);
  Related departments(database, "c_dept");
  RowSet rows(Fields{C("sheetno", 6)} + found.table().fields() + Fields{C("部門名稱", 20)});
  for (const Row& employee : found) {
    rows.append(employee).set(
        {{"sheetno", employee["員工代號"]}, {"部門名稱", departments({employee["現任部門"]})["部門名稱"]}});
  }
  return rows;
}

Report listByCompany(QString name, QString title, QStringList selection, std::vector<Column> columns) {
  return {
      .name = std::move(name),
      .title = std::move(title),
      .companyOf = companyName,
      .selection = std::move(selection),
      .orientation = QPageLayout::Landscape,
      .groups = {byCompany()},
      .columns = std::move(columns),
      .total = {}};
}

// `dateField` is the field to filter by, the caption of the dates and a column heading at once, so
// it must be the exact name of a date field in `emp`.
Printout movements(Database& database, const QString& name, const QString& title, const char* dateField,
                   const Selection& selection, Date from, Date to) {
  const QString dates = QString("%1: %2").arg(dateField, range(from, to));
  const RowSet rows = personnel(database, selection.rows() && field(dateField).between(from, to));
  return {
      listByCompany(
          name, title, selection.printed() << dates,
          {"員工代號",
           "姓名",
           "身份證字號",
           {"部門", "部門名稱"},
           {"職稱", "現任職稱"},
           dateField,
           {"銀行名稱", "分行名稱"},
           "薪資帳號",
           {"電話", "電話1"}}),
      masterdata::withBranchNames(database, rows, "付款行庫")};
}

/// A second line under an employee, for what would not fit beside the rest.
Lines remark(const QStringList& parts) {
  // The empty first cell indents the text. The hairline closes the employee's block, because the
  // lists that use this line switch off the ruling between rows.
  return {{.cells = {text("", 1), text(parts.join("　　"), 14).size(9)}, .ruling = Ruling::Hairline}};
}

Lines addresses(const Scope& scope) {
  const Row& employee = scope.row();
  return remark({"連絡地址: " + (employee.text("郵遞區號") + u' ' + employee.text("連絡地址")).trimmed(),
                 "戶籍地址: " + employee.text("戶籍地址")});
}

/// The named slots in lines of a fixed number of places, so that a name never parts from its amount
/// and the amounts of one slot stand under each other from employee to employee.
Lines fixedPay(const Row& employee, const Slots& slots) {
  constexpr int kHeadingBytes = 10;
  constexpr int kPerLine = 8;
  QStringList parts;
  for (const Slot& slot : slots) {
    if (slot.isNamed()) parts << big5::left(slot.name, kHeadingBytes) + ": " + employee.printed(slot.code);
  }
  Lines lines;
  // Ten named slots make two lines, the second with two places filled and six empty.
  // QStringList::value gives an empty string past the end, so the last line keeps all its places
  // and their widths of 14 / 8 = 1.75.
  for (qsizetype first = 0; first < parts.size(); first += kPerLine) {
    Line line{.cells = {text("", 1)}};
    for (qsizetype place = first; place < first + kPerLine; ++place)
      line.cells.push_back(text(parts.value(place), 14.0 / kPerLine).size(9));
    lines.push_back(line);
  }
  // Without a named slot there is no line to carry the rule, so an empty one is printed to keep
  // employees apart.
  if (lines.empty()) return remark({});
  // Only the last line is ruled, which keeps an employee's lines together as one block.
  lines.back().ruling = Ruling::Hairline;
  return lines;
}

}  // namespace

Printout personnelList(Database& database, const Selection& selection) {
  Report report = listByCompany(
      "emp", "員工基本資料", selection.printed(),
      {"員工代號",
       "姓名",
       "身份證字號",
       "性別",
       "已婚",
       "血型",
       "出生日期",
       "籍貫",
       "學歷",
       {"部門", "部門名稱"},
       {"職稱", "現任職稱"},
       "到職日期",
       "離職日期",
       {"電話", "電話1"}});
  // Ruling under the main line would cut the addresses off from their employee; remark() draws the
  // rule below them instead.
  report.ruling = Ruling::None;
  report.detail = addresses;
  return {std::move(report), personnel(database, selection.rows())};
}

Printout newEmployees(Database& database, const Selection& selection, Date from, Date to) {
  return movements(database, "empnewin", "新進員工資料", "到職日期", selection, from, to);
}

Printout departedEmployees(Database& database, const Selection& selection, Date from, Date to) {
  return movements(database, "empout", "離職員工資料", "離職日期", selection, from, to);
}

Printout salaryDataList(Database& database, const QString& company) {
  const Selection selection{company};
  Report report = listByCompany(
      "emprpt", "薪資基本資料", selection.printed(),
      {"員工代號",
       "姓名",
       "薪別",
       {"銀行代號", "付款行庫"},
       "薪資帳號",
       Column("申報薪資").total(),
       "扶養人數",
       Column("固定稅款").total(),
       "投保金額",
       "眷屬投保人數",
       Column("勞保費").total(),
       Column("健保費").total()});
  report.ruling = Ruling::None;
  // The slots are read once, when the report is built, and kept in the callback, so printing a row
  // needs no further query for them.
  report.detail = [slots = readSlots(database, SlotGroup::Fixed)](const Scope& scope) {
    return fixedPay(scope.row(), slots);
  };
  return {std::move(report), employees(database, selection.rows() && field("員工代號").isSet())};
}

Printout attendanceList(Database& database, const Month& month, const QString& company) {
  // The company comes from the employee and not from the attendance row. That is why the company
  // filter and the sort follow the join instead of being part of the query.
  RowSet rows =
      withEmployees(database, database.from("timon").where(month.records()).all(), {"公司編號", "姓名"});
  if (!company.isEmpty()) rows.removeIf([&](const Row& row) { return row.text("公司編號") != company; });
  rows.sortBy({"公司編號", "員工代號"});
  std::vector<Column> columns = {"員工代號", "姓名"};
  // The columns follow attendanceFigures(), so a figure added there appears here with its total.
  for (const Name& figure : attendanceFigures()) columns.push_back(Column(figure).total());
  Report report = listByCompany(
      "timon", "員工月出勤報表", QStringList{month.printed()} + Selection{company}.printed(),
      std::move(columns));
  report.points = 8;
  return {std::move(report), withCompanyNames(database, rows)};
}

}  // namespace qorin::payroll
