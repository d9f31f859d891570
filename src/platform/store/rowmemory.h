#pragma once

#include <cstddef>
#include <new>

namespace qorin {

namespace rowmemory {
/// Memory for `count` values of `size` bytes each, and its return.
void* take(std::size_t count, std::size_t size);
void give(void* memory, std::size_t count, std::size_t size) noexcept;
}  // namespace rowmemory

/// Where the values of rows live. A report or a batch makes rows by the million, set after set, each set a
/// few fields wider than the one before. The C runtime's heap on some systems (Wine's among them) searches
/// its free blocks first-fit under one lock: every wider row then walked past every narrower one freed before
/// it, and the window's thread waited on that lock meanwhile. There the values of rows of each width come
/// from a heap of their own, whose every free block fits; elsewhere this is the usual allocator.
template <typename T>
struct RowMemory {
  using value_type = T;

  RowMemory() = default;
  template <typename U>
  RowMemory(const RowMemory<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(rowmemory::take(count, sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept { rowmemory::give(memory, count, sizeof(T)); }

  template <typename U>
  bool operator==(const RowMemory<U>&) const noexcept {
    return true;
  }
};

}  // namespace qorin
