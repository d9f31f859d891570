#pragma once

#include <stdexcept>
#include <thread>

namespace qorin {

/// A use of the databases from outside the long job that has them: a fault of the program, stopped here
/// before it reaches SQLite, where two users of one connection at once would corrupt its state.
class StoreTaken : public std::logic_error {
 public:
  StoreTaken();
};

/// While it lives, the databases belong to one thread, a long job's: any other thread's use is refused,
/// inside a statement, during a backup and between statements alike. One at a time.
class StoreOwner {
 public:
  explicit StoreOwner(std::thread::id job);
  ~StoreOwner();
  StoreOwner(const StoreOwner&) = delete;
  StoreOwner& operator=(const StoreOwner&) = delete;
};

/// Whether the calling thread may use the databases now: unless a job on another thread has them.
bool mayUseStore();
/// Whether a long job has the databases now.
bool storeTaken();
/// Refuses with StoreTaken unless the calling thread may use them.
void requireStore();

/// The window's thread tells, while a job runs, that its event loop has turned.
void windowTurned();
/// A job calls this as it goes: when the window's thread has not turned for a while, the job pauses a
/// moment, so that whatever the window waits for, that the job keeps taking, comes free.
void giveWay();
/// The same for the tightest loops, such as each row made: looks at the clock only now and then.
void giveWayInLoop();

}  // namespace qorin
