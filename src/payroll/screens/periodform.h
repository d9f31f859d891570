#pragma once

#include "payroll/reports/selection.h"
#include "payroll/rules/period.h"
#include "shell/forms/form.h"

namespace qorin::payroll {

/// The company lists of the pay dialogs, in bytes: wider than the two of a company's code.
inline constexpr int kCompanyListBytes = 6;

/// A dialog that asks which pay is meant: some of year, month, run, company and a range of employees.
/// It starts at the first run of the current month, for everybody.
class PeriodForm : public Form {
 public:
  PeriodForm(Context& context, Settings settings);

  Month month() const { return Month::of(vars()); }
  PayRun payRun() const { return {month(), vars().printed("發薪序次")}; }
  QString company() const { return vars().text("公司編號"); }
  Selection selection() const { return {company(), vars().text("起號"), vars().text("迄號")}; }

 protected:
  static Item yearBox(const QString& label = "年度:") { return box(label, "年度").between(0, 9999); }
  static Item monthBox(const QString& label = "月份:", const Name& field = "月份") {
    return box(label, field).between(0, 99);
  }
  static Item runBox(const QString& label = "發薪次數:") { return box(label, "發薪序次").between(0, 9); }
  /// The list of companies, the short name of the chosen one, and a note if one is given.
  std::vector<Item> companyRow(const QString& label = "公司別:", const QString& note = {});
  static std::vector<Item> codeRangeRow(const QString& label);

  /// False, after the warning, while one of these variables is blank.
  bool isComplete(const Names& variables, const QString& warning = "資料輸入不齊全!") const;
  /// Gathers the printout as a long job, and offers it in the output dialog.
  void print(const std::function<Printout()>& gather);
};

}  // namespace qorin::payroll
