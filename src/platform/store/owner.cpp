#include "platform/store/owner.h"

#include <QtGlobal>
#include <atomic>
#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qorin {
namespace {

// No thread stands for nobody.
std::atomic<std::thread::id> owner{};

using Clock = std::chrono::steady_clock;
// When the window's thread last turned its event loop, while a job runs.
std::atomic<Clock::rep> windowTurn{0};
constexpr auto kWindowBehind = std::chrono::milliseconds(100);
constexpr auto kLongestWay = std::chrono::milliseconds(50);

#ifdef Q_OS_WIN
// Qt's compiled matching of regular expressions keeps its stack in a thread-local variable, which a MinGW
// build mishandles on any thread but the first, such as a long job's: it crashes there, or hangs the
// program's exit. Matching is interpreted instead, settled before the first expression is made.
[[maybe_unused]] const bool kInterpretedExpressions = qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif

#ifdef __GLIBC__
// The C library would give a job's thread memory of its own, which the job must first fault in page by page,
// while the program's own is already at hand: a media batch took a third longer so. One heap for all.
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);
#endif

}  // namespace

StoreTaken::StoreTaken()
    : std::logic_error("資料庫正由一項長時間作業使用中, 其他程式碼不得同時讀寫 (程式錯誤).") {}

StoreOwner::StoreOwner(std::thread::id job) {
  windowTurned();
  std::thread::id none{};
  if (!owner.compare_exchange_strong(none, job)) throw std::logic_error("a long job inside another");
}

StoreOwner::~StoreOwner() { owner = std::thread::id{}; }

bool mayUseStore() {
  const std::thread::id job = owner.load(std::memory_order_acquire);
  return job == std::thread::id{} || job == std::this_thread::get_id();
}

void windowTurned() { windowTurn = Clock::now().time_since_epoch().count(); }

void giveWay() {
  if (!storeTaken() || !mayUseStore()) return;
  const auto behind = [] {
    return Clock::now() - Clock::time_point(Clock::duration(windowTurn.load())) > kWindowBehind;
  };
  if (!behind()) return;
  // The window's thread may be waiting for what the job holds again and again, such as a heap's lock:
  // the job lets go of it for a moment, until the window has turned or a while has passed.
  for (const auto until = Clock::now() + kLongestWay; behind() && Clock::now() < until;)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void giveWayInLoop() {
  if (!storeTaken()) return;
  thread_local unsigned calls = 0;
  if (++calls % 64 == 0) giveWay();
}

bool storeTaken() { return owner.load(std::memory_order_acquire) != std::thread::id{}; }

void requireStore() {
  if (!mayUseStore()) throw StoreTaken();
}

}  // namespace qorin
