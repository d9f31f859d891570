/*
 * One atomic thread id decides who may use the databases. StoreOwner sets and clears it, and while
 * it is set requireStore throws on other threads. Their cleanups wait in a list that the owner's
 * destructor empties and runs.
 */
#include "platform/store/owner.h"

#include <QtGlobal>
#include <atomic>
#include <mutex>
#include <vector>

namespace qorin {
namespace {

// No thread stands for nobody.
std::atomic<std::thread::id> owner{};
std::atomic<void (*)()> ownersPace{nullptr};

std::mutex leftMutex;
std::vector<std::function<void()>> leftForLater;

}  // namespace

StoreTaken::StoreTaken()
    : std::logic_error("資料庫正由一項長時間作業使用中，其他程式碼不得同時讀寫 (程式錯誤).") {}

StoreOwner::StoreOwner(std::thread::id job, void (*pace)()) {
  std::thread::id none{};
  // Throws for a second owner even on the same thread; its destructor then never runs, so the
  // first keeps its hold.
  if (!owner.compare_exchange_strong(none, job)) throw std::logic_error("a long job inside another");
  ownersPace = pace;
}

StoreOwner::~StoreOwner() {
  ownersPace = nullptr;
  // Cleared before the swap, so that a cleanup checked after the swap is not queued for this job,
  // which would no longer run it.
  owner = std::thread::id{};
  std::vector<std::function<void()>> cleanups;
  {
    const std::lock_guard lock(leftMutex);
    cleanups.swap(leftForLater);
  }
  // Run outside the lock, which a cleanup that calls whenOwnerLeaves takes again.
  for (const auto& cleanup : cleanups) cleanup();
}

bool mayUseStore() {
  const std::thread::id job = owner.load(std::memory_order_acquire);
  return job == std::thread::id{} || job == std::this_thread::get_id();
}

bool storeTaken() { return owner.load(std::memory_order_acquire) != std::thread::id{}; }

void requireStore() {
  if (!mayUseStore()) throw StoreTaken();
}

void whenOwnerLeaves(std::function<void()> cleanup) {
  {
    const std::lock_guard lock(leftMutex);
    if (!mayUseStore()) {
      qCritical("%s", StoreTaken().what());
      leftForLater.push_back(std::move(cleanup));
      return;
    }
  }
  cleanup();
}

void paceStatement() {
  if (owner.load(std::memory_order_relaxed) != std::this_thread::get_id()) return;
  if (auto* pace = ownersPace.load(std::memory_order_relaxed)) pace();
}

}  // namespace qorin
