#pragma once

#include "platform/report/report.h"
#include "platform/store/database.h"
#include "shell/rules/logerror.h"

/// The small tables whose first field is a code and whose others describe it.
namespace qorin {

const Names& codeTables();
/// The code table that a row of `_code` names. Any other table is refused, since users edit that list.
Name codeTableOf(const Row& entry);

inline const Name& codeField(const Table& table) { return table.fields().front().name; }
void deleteBlankCodes(Database& database, const Name& table);
/// One message for each code that several rows have.
logerror duplicateCodes(Database& database, const Name& table);

report::Report codeReport(const Table& table, const QString& tbname);

}  // namespace qorin
