#pragma once

#include "platform/report/report.h"
#include "platform/store/database.h"

/// What the payroll reports share.
namespace qorin::payroll {

/// A report with the rows that it prints.
struct Printout {
  report::Report report;
  RowSet rows;
};

/// Whom a print is about. Whatever is blank does not limit it.
struct Selection {
  QString company;
  QString fromCode;
  QString toCode;

  /// For a table with `公司編號` and `員工代號`.
  Condition rows() const;
  /// For the head of the pages.
  QStringList printed() const;
};

/// The rows with `公司名稱`, which is blank for a company that is not on file.
RowSet withCompanyNames(Database& database, const RowSet& rows);
/// The records with these fields of their employees; those of an employee who is not on file drop out.
RowSet withEmployees(Database& database, const RowSet& records, const Names& fields);

QString companyName(const Row& row);
/// Each company on pages of its own, ending in its totals.
report::Group byCompany();

/// Labels and values in turn, as the top of a form has them.
report::Line labelled(const std::vector<std::pair<QString, QString>>& entries);
/// Between two papers on one sheet.
report::Lines cutLine();

}  // namespace qorin::payroll
