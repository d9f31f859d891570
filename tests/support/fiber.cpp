#include "support/fiber.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include "platform/store/owner.h"

#ifdef _WIN32
// GCC 12 misreads the segment register that GetCurrentFiber() reads.
#pragma GCC diagnostic ignored "-Warray-bounds"
#include <qt_windows.h>
#endif

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
#define __sanitizer_start_switch_fiber(...)
#define __sanitizer_finish_switch_fiber(...)
#endif

namespace qorin::test {
namespace {

constexpr size_t kStackBytes = 4 << 20;
// Enough for the chains of posted events that one action sets off: layout, activation, painting.
constexpr int kTurnsUntilIdle = 6;

EventFiber* starting = nullptr;

}  // namespace

#ifdef _WIN32
EventFiber::EventFiber() {
  test_ = IsThreadAFiber() ? GetCurrentFiber() : ConvertThreadToFiber(nullptr);
  loop_ = CreateFiber(
      kStackBytes, [](void*) { enter(); }, nullptr);
  if (!test_ || !loop_) qFatal("no fiber for the event loop");
#else
EventFiber::EventFiber() : stack_(kStackBytes) {
  getcontext(&loop_);
  loop_.uc_stack = {stack_.data(), 0, stack_.size()};
  loop_.uc_link = &test_;
  makecontext(&loop_, enter, 0);
#endif
  starting = this;
  auto* dispatcher = QAbstractEventDispatcher::instance();
  connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, dispatcher] {
    if (!running_) return;
    // A long job's window waits for its work, not for the user.
    if (storeTaken()) {
      idleTurns_ = 0;
      return;
    }
    if (++idleTurns_ >= kTurnsUntilIdle) pause();
    dispatcher->wakeUp();
  });
  resume();
}

EventFiber::~EventFiber() {
  run(stop_);
#ifdef _WIN32
  DeleteFiber(loop_);
#endif
}

void EventFiber::enter() {
  EventFiber& self = *starting;
  __sanitizer_finish_switch_fiber(nullptr, &self.testStack_, &self.testStackSize_);
  {
    QEventLoop loop;
    self.stop_ = [&loop] { loop.exit(); };
    loop.exec();
  }
  __sanitizer_start_switch_fiber(nullptr, self.testStack_, self.testStackSize_);
#ifdef _WIN32
  SwitchToFiber(self.test_);  // a fiber that returns would end the thread
#endif
}

void EventFiber::run(std::function<void()> work) {
  QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
  resume();
}

void EventFiber::resume() {
  [[maybe_unused]] void* saved = nullptr;
  idleTurns_ = 0;
  running_ = true;
#ifdef _WIN32
  SwitchToFiber(loop_);
#else
  __sanitizer_start_switch_fiber(&saved, stack_.data(), stack_.size());
  swapcontext(&test_, &loop_);
#endif
  __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
  running_ = false;
}

void EventFiber::pause() {
  [[maybe_unused]] void* saved = nullptr;
  __sanitizer_start_switch_fiber(&saved, testStack_, testStackSize_);
#ifdef _WIN32
  SwitchToFiber(test_);
#else
  swapcontext(&loop_, &test_);
#endif
  __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

}  // namespace qorin::test
