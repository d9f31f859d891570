#pragma once

#include "platform/store/query.h"

namespace qorin::payroll {

/// A month of an ROC year.
struct Month {
  int 年度 = 0;
  int 月份 = 0;

  /// Of a pay or attendance record.
  static Month of(const Row& record) { return {record.integer("年度"), record.integer("月份")}; }
  /// Refused when there is no such month.
  void check() const;
  /// Refused likewise.
  Date day1() const;
  Condition records() const { return field("年度") == 年度 && field("月份") == 月份; }
  /// The text with the year in four positions for %1 and the month in two for %2, as questions name them.
  QString namedIn(const QString& text) const { return text.arg(年度, 4).arg(月份, 2); }
  /// "115 年 8 月", as papers name it.
  QString printed() const { return QString("%1 年 %2 月").arg(年度).arg(月份); }
};

/// One of a month's pay runs, over every company.
struct PayRun {
  Month month;
  QString 發薪序次 = "1";

  static PayRun of(const Row& record) { return {Month::of(record), record.text("發薪序次")}; }
  /// The leading fields of its records' key.
  Values key() const { return {month.年度, month.月份, 發薪序次}; }
  Condition records() const { return month.records() && field("發薪序次") == 發薪序次; }
  QString printed() const { return month.printed() + " 第 " + 發薪序次 + " 次發薪"; }
};

}  // namespace qorin::payroll
