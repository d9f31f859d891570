/*
 * Lists the accounts of `bank`, optionally of one deposit kind, and drops those whose branch the
 * directory lacks before adding branch names.
 */
#include "masterdata/rules/accounts.h"

#include "masterdata/rules/directory.h"

namespace qorin::masterdata {

RowSet Xbank(Database& database, const QString& acctype) {
  RowSet accounts = database.from("bank").where(field("存款類別").isOrAll(acctype)).all();
  accounts.removeIf([&](const Row& account) { return !findBranch(database, account.text("行庫代號")); });
  return withBranchNames(database, accounts, "行庫代號");
}

}  // namespace qorin::masterdata
