#pragma once

#include <chrono>
#include <functional>

namespace qorin {

/// Where a long job stands when it beats.
enum class Beat {
  Between,    ///< between steps of its own, where anything may run
  Statement,  ///< inside one statement of SQLite, where nothing may use the database
};

/// A long job calls this as it goes, and SQLite does inside a long statement, so that the window that
/// shows the job keeps answering the system. It costs next to nothing while nobody listens, and
/// between answers.
void heartbeat(Beat beat = Beat::Between);

/// While it lives, the heartbeat calls `answer` once a pause has lasted `kPause`. The listener made
/// last answers; the one before it answers again when it ends.
class HeartbeatListener {
 public:
  static constexpr std::chrono::milliseconds kPause{50};

  explicit HeartbeatListener(std::function<void(Beat)> answer);
  ~HeartbeatListener();
  HeartbeatListener(const HeartbeatListener&) = delete;
  HeartbeatListener& operator=(const HeartbeatListener&) = delete;

 private:
  friend void heartbeat(Beat beat);
  std::function<void(Beat)> answer_;
  HeartbeatListener* outer_;
  std::chrono::steady_clock::time_point last_;
  bool answering_ = false;
};

}  // namespace qorin
