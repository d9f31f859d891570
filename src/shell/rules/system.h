#pragma once

#include <array>

#include "platform/store/database.h"

namespace qorin {

enum class Access { None = 0, Full = 1, ReadOnly = 2 };

/// What one running program knows of itself and of who is using it.
struct System {
  static constexpr int kRights = 30;

  QString system = "晴簷帳務系統";
  QString company = "岱沐商業銀行";
  Decimal version = 3;
  QString menuname = "menu";
  bool centuryon = true;
  QString username;  ///< Empty while nobody is logged in.
  std::array<Access, kRights + 1> rights{};

  /// The right sys01 to sys30. Number 0 guards nothing.
  Access sys(int number) const { return number == 0 ? Access::Full : rights.at(number); }
  bool isSupervisor() const;
  /// Nobody is logged in: no name and no rights.
  void forget() {
    username.clear();
    rights.fill(Access::None);
  }
  /// Loads the rights of the user named by `username`; an unknown one has none.
  void reset(Database& database);
  /// Takes the edition and the year setting, then stores the two settings that every start resets.
  void start(Database& database);

  static Date qorinday(int 年度, int 月份) { return Date::roc(年度, 月份, 1); }
};

/// The one row of settings, as it is stored now.
Row cfg(Database& database);
/// Stores these settings alone, so that other workstations' changes to the rest stay.
void setCfg(Database& database, const Assignments& values);

}  // namespace qorin
