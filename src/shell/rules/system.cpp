/*
 * Loads what the program knows of its user and of its settings. start() reads the one cfg row and
 * stores two settings back through setCfg(), and reset() rebuilds the rights from the user's row.
 */
#include "shell/rules/system.h"

#include "schema/firstrows.h"
#include "schema/schema.h"
#include "shell/rules/users.h"

namespace qorin {

bool System::isSupervisor() const { return username == schema::kSupervisor; }

void System::reset(Database& database) {
  // Cleared first, so an unknown user, or a stored value other than 1 or 2, ends with no access.
  rights.fill(Access::None);
  const auto user = findUser(database, username);
  if (!user) return;
  for (int number = 1; number <= kRights; ++number) {
    const int stored = user->integer(schema::numbered("sys", number));
    if (stored == int(Access::Full) || stored == int(Access::ReadOnly)) rights[number] = Access(stored);
  }
}

void System::start(Database& database) {
  const Row settings = cfg(database);
  menuname = settings.isBlank("menuname") ? "menu" : settings.text("menuname").trimmed();
  // Read before setCfg() below stores true, so the member keeps the earlier setting.
  centuryon = settings.flag("年度4位數");
  setCfg(database, {{"媒體中文內碼", 1}, {"年度4位數", true}});
}

Row cfg(Database& database) {
  const auto settings = database.from("cfg").first();
  if (!settings) throw Refusal("資料庫已損毀 (找不到系統設定)，請由備份還原.");
  return *settings;
}

void setCfg(Database& database, const Assignments& values) {
  Transaction transaction(database);
  const Row stored = cfg(database);
  Row changed = stored;
  changed.set(values);
  database.update(stored, changed);
  transaction.commit();
}

}  // namespace qorin
