#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace qorin {

/// Where the values of the rows of one set live: blocks of one row's width, carved from chunks that the
/// arena takes from the system and gives back to it when it goes. A report or a batch makes rows by the
/// million; in the C runtime's heap their values would stay with the process after the rows go, scattered
/// among what others still hold, and on some systems each would keep the window's thread waiting on the
/// heap's lock. The arena lives while its set or any row whose values it holds lives, and its blocks may
/// be given back on any thread.
class RowArena {
 public:
  /// Blocks of `bytes` each, held once by the caller.
  static RowArena* make(std::size_t bytes) { return new RowArena(bytes); }
  RowArena(const RowArena&) = delete;
  RowArena& operator=(const RowArena&) = delete;

  void hold() noexcept { holders_.fetch_add(1, std::memory_order_relaxed); }
  /// The last release gives the chunks back.
  void release() noexcept {
    if (holders_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

  std::size_t blockBytes() const { return blockBytes_; }
  void* take();
  void give(void* block) noexcept;

  /// The chunks that every arena holds, the whole program over.
  static long chunksHeld() { return chunksHeld_.load(std::memory_order_relaxed); }

 private:
  explicit RowArena(std::size_t bytes);
  ~RowArena();

  struct Chunk {
    void* memory;
    std::size_t bytes;
  };

  static inline std::atomic<long> chunksHeld_ = 0;
  const std::size_t blockBytes_;
  const std::size_t step_;
  std::atomic<long> holders_ = 1;
  std::mutex lock_;
  void* free_ = nullptr;  ///< blocks given back, each holding the address of the next
  char* unused_ = nullptr;
  char* end_ = nullptr;
  std::vector<Chunk> chunks_;
};

/// The allocator of `Values`. One that names no arena takes from the C runtime's heap; a set's takes the
/// blocks of a row's width from the set's arena, and any other size from the heap. A copy of values stands
/// alone, in the heap; moved values keep their arena, and values copied over others keep the others'.
template <typename T>
class RowMemory {
 public:
  using value_type = T;
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::false_type;

  RowMemory() noexcept = default;
  /// Values in a new arena of their own, `width` values to a block.
  static RowMemory ofWidth(std::size_t width) {
    RowMemory memory;
    if (width > 0) memory.arena_ = RowArena::make(width * sizeof(T));
    return memory;
  }
  RowMemory(const RowMemory& other) noexcept : arena_(other.arena_) {
    if (arena_) arena_->hold();
  }
  template <typename U>
  RowMemory(const RowMemory<U>& other) noexcept : arena_(other.arena_) {
    if (arena_) arena_->hold();
  }
  RowMemory& operator=(RowMemory other) noexcept {
    std::swap(arena_, other.arena_);
    return *this;
  }
  ~RowMemory() {
    if (arena_) arena_->release();
  }

  RowMemory select_on_container_copy_construction() const noexcept { return {}; }
  bool hasArena() const { return arena_ != nullptr; }

  T* allocate(std::size_t count) {
    if (fits(count)) return static_cast<T*>(arena_->take());
    return static_cast<T*>(::operator new(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t count) noexcept {
    if (fits(count)) return arena_->give(memory);
    ::operator delete(memory, count * sizeof(T));
  }

  template <typename U>
  bool operator==(const RowMemory<U>& other) const noexcept {
    return arena_ == other.arena_;
  }

 private:
  template <typename>
  friend class RowMemory;
  bool fits(std::size_t count) const { return arena_ && count * sizeof(T) == arena_->blockBytes(); }

  RowArena* arena_ = nullptr;
};

}  // namespace qorin
