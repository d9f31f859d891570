#include "platform/store/owner.h"

#include <QtGlobal>
#include <atomic>

namespace qorin {
namespace {

// No thread stands for nobody.
std::atomic<std::thread::id> owner{};

#ifdef Q_OS_WIN
// Qt's compiled matching of regular expressions keeps its stack in a thread-local variable, which a MinGW
// build mishandles on any thread but the first, such as a long job's: it crashes there, or hangs the
// program's exit. Matching is interpreted instead, settled before the first expression is made.
[[maybe_unused]] const bool kInterpretedExpressions = qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif

}  // namespace

StoreTaken::StoreTaken()
    : std::logic_error("資料庫正由一項長時間作業使用中, 其他程式碼不得同時讀寫 (程式錯誤).") {}

StoreOwner::StoreOwner(std::thread::id job) {
  std::thread::id none{};
  if (!owner.compare_exchange_strong(none, job)) throw std::logic_error("a long job inside another");
}

StoreOwner::~StoreOwner() { owner = std::thread::id{}; }

bool mayUseStore() {
  const std::thread::id job = owner.load(std::memory_order_acquire);
  return job == std::thread::id{} || job == std::this_thread::get_id();
}

bool storeTaken() { return owner.load(std::memory_order_acquire) != std::thread::id{}; }

void requireStore() {
  if (!mayUseStore()) throw StoreTaken();
}

}  // namespace qorin
