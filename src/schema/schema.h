#pragma once

#include "platform/store/database.h"

/// Every table of both databases, declared once. A field's name is its identity across releases.
namespace qorin::schema {

/// The three digits that begin every branch code of the bank that hands this program out.
inline const QString kHomeBank = "888";
inline bool isHomeBranch(const QString& branchCode) { return branchCode.startsWith(kHomeBank); }

/// "(02) 25550100" for the "02 25550100" of a directory file, whose first three places are the area code.
QString directoryTelephone(const QString& tel);

/// Raise it with every change of a table, so that installed databases are upgraded. Compared as text.
inline const QString kStructureVersion = "306";

/// The main database, "qorin".
const Catalog& mainTables();
/// The check database, "checks".
const Catalog& checkTables();
/// A table, template or file layout by its name.
const Table& table(const Name& name);
inline const Field& fieldOf(const Name& tableName, const Name& field) {
  return table(tableName).field(field);
}

/// The lines of one master row: the rows of `table` whose `link` holds the master's key.
struct View {
  Name name;
  Name table;
  Name link;
};
const View& view(const Name& name);

/// "basic01" … for a group of salary slots, "sys01" … for rights.
Name numbered(const char* prefix, int number);
inline constexpr int kBasicSlots = 16;
inline constexpr int kPlusSlots = 6;
inline constexpr int kMinusSlots = 5;
inline constexpr int kStoredRights = 40;
inline constexpr int kMostDependants = 11;

/// The column of `montax` for so many dependants.
Name dependantsColumn(int dependants);

}  // namespace qorin::schema
