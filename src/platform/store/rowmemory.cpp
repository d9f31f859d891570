#include "platform/store/rowmemory.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace qorin {
namespace {

// A set's first chunk is small, since many sets hold a hundred rows or so; each next one doubles, up to the
// largest.
constexpr std::size_t kFirstBlocks = 64;
constexpr std::size_t kLargestChunk = std::size_t(4) << 20;
// From this size on, a chunk is the system's pages, mapped for it alone and unmapped when it goes. The C
// runtime would keep a freed large block for its next ones once it had given back one such: glibc raises
// its mapping threshold to the size of each mapped block freed. Smaller chunks come from the heap, whose
// pages a small job's next set finds at hand instead of faulting in fresh ones.
constexpr std::size_t kMappedChunk = std::size_t(1) << 20;

void* mapped(std::size_t bytes) {
#ifdef _WIN32
  void* memory = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (!memory) throw std::bad_alloc();
#else
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
#endif
  return memory;
}

void unmapped(void* memory, std::size_t bytes) noexcept {
#ifdef _WIN32
  (void)bytes;
  VirtualFree(memory, 0, MEM_RELEASE);
#else
  munmap(memory, bytes);
#endif
}

// The largest chunks stay mapped a moment once their arena has gone, for the next arena: a job that lets
// one set go and makes the next, as a report does step by step, then finds the pages ready, where the system
// would map and clear each one again. The newest few stay for good; the others go back half a second after
// they came.
constexpr std::size_t kKeptForGood = 16;
constexpr auto kKeptFor = std::chrono::milliseconds(500);

class Kept {
 public:
  void* take() {
    const std::lock_guard locked(lock_);
    if (chunks_.empty()) return nullptr;
    void* memory = chunks_.back().memory;
    chunks_.pop_back();
    return memory;
  }

  bool keep(void* memory) noexcept try {
    {
      const std::lock_guard locked(lock_);
      chunks_.push_back({memory, std::chrono::steady_clock::now()});
      if (!sweeping_) {
        std::thread([this] { sweep(); }).detach();
        sweeping_ = true;
      }
    }
    changed_.notify_all();
    return true;
  } catch (...) {
    return false;
  }

 private:
  struct Chunk {
    void* memory;
    std::chrono::steady_clock::time_point since;
  };

  void sweep() {
    std::unique_lock locked(lock_);
    for (;;) {
      if (chunks_.size() <= kKeptForGood) {
        changed_.wait(locked);
        continue;
      }
      const auto due = chunks_.front().since + kKeptFor;
      if (std::chrono::steady_clock::now() < due) {
        changed_.wait_until(locked, due);
        continue;
      }
      void* going = chunks_.front().memory;
      chunks_.pop_front();
      locked.unlock();
      unmapped(going, kLargestChunk);
      locked.lock();
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Chunk> chunks_;  ///< the oldest first
  bool sweeping_ = false;
};

// Never destroyed, as arenas of static sets may go after it.
Kept& kept() {
  static Kept* const one = new Kept;
  return *one;
}

void* chunkOf(std::size_t bytes) {
  if (bytes == kLargestChunk) {
    if (void* memory = kept().take()) return memory;
  }
  return bytes >= kMappedChunk ? mapped(bytes) : ::operator new(bytes);
}

void giveBack(void* memory, std::size_t bytes) noexcept {
  if (bytes == kLargestChunk && kept().keep(memory)) return;
  if (bytes >= kMappedChunk)
    unmapped(memory, bytes);
  else
    ::operator delete(memory, bytes);
}

}  // namespace

// Each free block holds the address of the next, and every block keeps the heap's alignment.
RowArena::RowArena(std::size_t bytes)
    : blockBytes_(bytes),
      step_((std::max(bytes, sizeof(void*)) + alignof(std::max_align_t) - 1) &
            ~(alignof(std::max_align_t) - 1)) {}

RowArena::~RowArena() {
  for (const Chunk& chunk : chunks_) giveBack(chunk.memory, chunk.bytes);
  chunksHeld_.fetch_sub(long(chunks_.size()), std::memory_order_relaxed);
}

void* RowArena::take() {
  const std::lock_guard locked(lock_);
  if (free_) {
    void* block = free_;
    free_ = *static_cast<void**>(block);
    return block;
  }
  if (std::size_t(end_ - unused_) < step_) {
    const std::size_t blocks = chunks_.empty() ? kFirstBlocks : chunks_.back().bytes / step_ * 2;
    const std::size_t bytes = std::max(step_, std::min(blocks * step_, kLargestChunk));
    chunks_.reserve(chunks_.size() + 1);
    void* memory = chunkOf(bytes);
    chunks_.push_back({memory, bytes});
    chunksHeld_.fetch_add(1, std::memory_order_relaxed);
    unused_ = static_cast<char*>(memory);
    end_ = unused_ + bytes;
  }
  void* block = unused_;
  unused_ += step_;
  return block;
}

void RowArena::give(void* block) noexcept {
  const std::lock_guard locked(lock_);
  *static_cast<void**>(block) = free_;
  free_ = block;
}

}  // namespace qorin
