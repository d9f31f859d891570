#pragma once

#include <functional>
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
  /// `pace` is called on the job's thread at each step of a statement: the one who runs the job may
  /// let it stand aside a moment there.
  StoreOwner(std::thread::id job, void (*pace)() = nullptr);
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
/// Runs `cleanup` now when the calling thread may use the databases, otherwise once the job that has them
/// has ended: for a destructor, which cannot refuse.
void whenOwnerLeaves(std::function<void()> cleanup);
/// The owner's pace, at a step of a statement.
void paceStatement();

}  // namespace qorin
