#pragma once

#include "platform/store/database.h"

/// The national directory of banks (`bankall`) and branches (`bankall1`). Everywhere else a branch is
/// known by one code of seven characters: its bank's three and its own four.
namespace qorin::masterdata {

inline constexpr int kBankCodeLength = 3;
inline constexpr int kBranchCodeLength = 7;

inline QString bankCodeOf(const QString& branchCode) { return branchCode.left(kBankCodeLength); }
/// The key of `bankall1`, for find() and Related.
inline Values branchKey(const QString& branchCode) {
  return {bankCodeOf(branchCode), branchCode.mid(kBankCodeLength)};
}
/// The code of a row of `bankall1`.
QString branchCodeOf(const Row& branch);
/// The branches whose code begins with the text.
Condition branchCodeStartsWith(const QString& text);

std::optional<Row> findBranch(Database& database, const QString& branchCode);
/// Empty for a branch that the directory lacks.
QString branchName(Database& database, const QString& branchCode);
/// The rows with a further field that names the branch whose code is in `codeField`.
RowSet withBranchNames(Database& database, const RowSet& rows, const Name& codeField,
                       const Name& nameField = "分行名稱");

/// Adds the bank or renames it.
void storeBank(Database& database, const QString& bankCode, const QString& name, const QString& title);
/// Adds the code's bank without a name or, when the bank is known, the branch under the bank's name.
void addToDirectory(Database& database, const QString& branchCode);
/// Refused while a received note names the branch.
void requireUnusedBranch(Database& database, const Row& branch);
/// A bank goes with its last branch.
void deleteBranch(Database& database, const Row& branch);

}  // namespace qorin::masterdata
