#pragma once

#include "platform/report/report.h"
#include "platform/store/database.h"

/// The printed lists of accounts, companies, customers and suppliers, each with its result set.
namespace qorin::masterdata {

RowSet accountList(Database& database);
report::Report bankrpt();

RowSet companiesWithAccounts(Database& database);
report::Report ownrpt();

RowSet customerList(Database& database);
report::Report cusrpt1();

/// A row for each named branch of a customer, or one without a branch.
RowSet telephoneBook(Database& database);
report::Report cusrpt2();

RowSet supplierList(Database& database);
report::Report suprpt();

}  // namespace qorin::masterdata
