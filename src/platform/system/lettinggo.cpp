#include "platform/system/lettinggo.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace qorin {
namespace {

/// Gives the heap's free pages back to the system.
void trimHeap() {
#ifdef _WIN32
  _heapmin();
#else
  malloc_trim(0);
#endif
}

/// Frees the thing while the heap is trimmed every few milliseconds. A trim holds the heap's lock, which the
/// window's thread shares, for as long as it takes to merge and give back what was freed since the last:
/// once at the end, after a million rows, that is a fifth of a second.
void freeTrimming(std::shared_ptr<void> thing) {
  std::atomic<bool> freed = false;
  std::thread freeing([&] {
    thing.reset();
    freed = true;
  });
  while (!freed) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    trimHeap();
  }
  freeing.join();
  trimHeap();
}

class LettingGo {
 public:
  ~LettingGo() {
    {
      const std::lock_guard locked(lock_);
      ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void add(std::shared_ptr<void> thing) {
    {
      const std::lock_guard locked(lock_);
      things_.push_back(std::move(thing));
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
  }

  void waitUntilEmpty() {
    std::unique_lock locked(lock_);
    changed_.wait(locked, [this] { return things_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock locked(lock_);
    for (;;) {
      changed_.wait(locked, [this] { return ending_ || !things_.empty(); });
      if (things_.empty()) return;
      std::shared_ptr<void> thing = std::move(things_.front());
      things_.pop_front();
      busy_ = true;
      locked.unlock();
      freeTrimming(std::move(thing));
      locked.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<void>> things_;
  bool busy_ = false;
  bool ending_ = false;
  std::thread thread_;
};

LettingGo& lettingGo() {
  static LettingGo one;
  return one;
}

}  // namespace

void letGoOf(std::shared_ptr<void> thing) { lettingGo().add(std::move(thing)); }

void waitUntilLetGo() { lettingGo().waitUntilEmpty(); }

}  // namespace qorin
