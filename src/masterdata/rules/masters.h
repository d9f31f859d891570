#pragma once

#include "platform/store/database.h"

/// The three built-in partner kinds, whose rows in the partner index `ctrl` mirror a master table.
namespace qorin::masterdata {

/// The access right of the trading-partner screen.
inline constexpr int kPartnersRight = 7;

struct Master {
  struct Mirrored {
    Name inIndex;
    Name inMaster;
  };

  QString kind;
  Name table;
  Name code;
  Name shortName;  ///< Stands in for an empty name; not every master has one.
  std::vector<Mirrored> fields;
  Names dependents;  ///< Tables that name a master row, in a field called like its code.
  int right = 0;     ///< The access right of the screen that keeps the master.
};

const Master& customers();
const Master& suppliers();
const Master& employees();
/// None for a kind that users added.
const Master* masterOf(const QString& kind);
/// The access right that guards adding a partner of that kind: its master's, else the partner index's.
int rightToAdd(const QString& kind);

/// Which part of the index a rebuild brings into step with its master.
enum class PartnerIndex {
  Customers,
  Suppliers,
  Employees,         ///< Name, ID and address; the bank fields stay.
  EmployeeAccounts,  ///< Name, ID, branch and account; no partner is removed.
};

/// Adds, rewrites and removes the partners of one kind so that they match its master, all or nothing.
/// A screen calls it from closed(), which runs however the screen is closed.
void rebuildPartners(Database& database, PartnerIndex part);

}  // namespace qorin::masterdata
