/*
 * Adds account and branch details to rows of notes by looking up the code that each row holds.
 */
#include "notes/rules/accounts.h"

#include "masterdata/rules/directory.h"

namespace qorin::notes {

RowSet withAccount(Database& database, const RowSet& rows, const Name& accountField) {
  Related accounts(database, "bank");
  const Names copied = {"存款帳號", "戶名", "行庫代號"};
  const RowSet joined = rows.extended(database.table("bank").only(copied), [&](Row& row) {
    const Row& account = accounts({row[accountField]});
    for (const Name& name : copied) row.set(name, account[name]);
  });
  // Has to follow the first step, which supplies the 行庫代號 that this lookup reads.
  return masterdata::withBranchNames(database, joined, "行庫代號", "行庫名稱");
}

RowSet withDrawerBranch(Database& database, const RowSet& notes, const Name& nameField) {
  return masterdata::withBranchNames(database, notes, "付款行庫", nameField);
}

}  // namespace qorin::notes
