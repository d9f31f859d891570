#include "platform/store/heartbeat.h"

namespace qorin {
namespace {

HeartbeatListener* listening = nullptr;

}  // namespace

void heartbeat(Beat beat) {
  HeartbeatListener* listener = listening;
  // An answer that itself runs a query beats too, and must not answer again from within.
  if (!listener || listener->answering_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - listener->last_ < HeartbeatListener::kPause) return;
  listener->answering_ = true;
  try {
    listener->answer_(beat);
  } catch (...) {
    listener->answering_ = false;
    throw;
  }
  listener->answering_ = false;
  // The pause is counted from the end of the answer, which may itself take a while.
  listener->last_ = std::chrono::steady_clock::now();
}

HeartbeatListener::HeartbeatListener(std::function<void(Beat)> answer)
    : answer_(std::move(answer)), outer_(listening), last_(std::chrono::steady_clock::now()) {
  listening = this;
}

HeartbeatListener::~HeartbeatListener() { listening = outer_; }

}  // namespace qorin
