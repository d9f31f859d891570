#pragma once

#include "platform/store/database.h"

namespace qorin::notes {

/// The rows with their company account, named in `accountField`, beside them: `存款帳號`, `戶名`,
/// `行庫代號` and that branch's name as `行庫名稱`. What cannot be found stays blank.
RowSet withAccount(Database& database, const RowSet& rows, const Name& accountField);

/// Received notes with the directory name of the branch that each is drawn on, as `nameField`.
RowSet withDrawerBranch(Database& database, const RowSet& notes, const Name& nameField = "付款行庫名稱");

}  // namespace qorin::notes
