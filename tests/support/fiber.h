#pragma once

#ifndef _WIN32
#include <ucontext.h>
#endif

#include <QObject>
#include <functional>
#include <vector>

namespace qorin::test {

/// Runs the event loop on a stack of its own, in turns with the test. A modal dialog can then stay
/// open, its caller waiting, while the test reads on in a straight line.
class EventFiber : public QObject {
 public:
  EventFiber();
  /// Every dialog must have been closed.
  ~EventFiber() override;

  /// Starts the work inside the event loop and returns when the program waits for the user again.
  void run(std::function<void()> work);

 private:
  static void enter();
  void pause();
  void resume();

#ifdef _WIN32
  void* test_ = nullptr;  // Windows' own fibers
  void* loop_ = nullptr;
#else
  std::vector<char> stack_;
  ucontext_t test_{};
  ucontext_t loop_{};
#endif
  const void* testStack_ = nullptr;
  size_t testStackSize_ = 0;
  std::function<void()> stop_;
  int idleTurns_ = 0;
  bool running_ = false;
};

}  // namespace qorin::test
