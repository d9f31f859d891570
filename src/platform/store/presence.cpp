#include "platform/store/presence.h"

#include "platform/store/turn.h"

namespace qorin {
namespace {

constexpr int kPatienceMs = 300;

}  // namespace

Presence::Presence(const QString& lockFile) : connection_(lockFile, OpenMode::Create) {
  connection_.setPatience(kPatienceMs);
  try {
    connection_.run("PRAGMA journal_mode = MEMORY");
    share();
  } catch (const Busy&) {
    throw Refusal("其他工作站正在整理或轉換資料，請稍候再啟動.");
  }
}

// A read transaction that never ends holds SQLite's shared lock, on every system that it runs on.
void Presence::share() {
  connection_.run("BEGIN");
  connection_.run("SELECT count(*) FROM sqlite_master");
}

Presence::Alone::Alone(Presence& presence) : presence_(presence), outermost_(!presence.alone_) {
  if (!outermost_) return;
  // Asking means letting go of the shared lock. Of two that did so together, one would seem to be alone.
  const Turn turn(presence_.connection_.path() + ".turn.lck");
  presence_.connection_.run("ROLLBACK");
  try {
    presence_.connection_.run("BEGIN EXCLUSIVE");
  } catch (const Busy&) {
    presence_.share();
    throw Refusal("其他工作站正在使用本系統，請先請其他人退出系統後再試.");
  }
  presence_.alone_ = true;
}

Presence::Alone::~Alone() {
  if (!outermost_) return;
  presence_.alone_ = false;
  try {
    presence_.connection_.run("ROLLBACK");
    presence_.share();
  } catch (const Refusal& refusal) {
    qWarning("%s", refusal.what());
  }
}

}  // namespace qorin
