#include "platform/store/rowmemory.h"

#ifdef _WIN32
#include <windows.h>

#include <array>
#include <atomic>
#endif

namespace qorin::rowmemory {

#ifdef _WIN32
namespace {

// Rows wider than this are few: their values take the usual way.
constexpr std::size_t kWidest = 256;

std::array<std::atomic<HANDLE>, kWidest + 1> heaps{};

HANDLE heapFor(std::size_t count) {
  std::atomic<HANDLE>& kept = heaps[count];
  if (HANDLE heap = kept.load(std::memory_order_acquire)) return heap;
  HANDLE made = HeapCreate(0, 0, 0);
  if (!made) throw std::bad_alloc();
  HANDLE none = nullptr;
  if (!kept.compare_exchange_strong(none, made, std::memory_order_acq_rel)) {
    HeapDestroy(made);
    return none;
  }
  return made;
}

}  // namespace

void* take(std::size_t count, std::size_t size) {
  if (count == 0 || count > kWidest) return ::operator new(count* size);
  void* memory = HeapAlloc(heapFor(count), 0, count * size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void give(void* memory, std::size_t count, std::size_t size) noexcept {
  if (count == 0 || count > kWidest) return ::operator delete(memory, count* size);
  HeapFree(heaps[count].load(std::memory_order_acquire), 0, memory);
}
#else
void* take(std::size_t count, std::size_t size) { return ::operator new(count* size); }
void give(void* memory, std::size_t count, std::size_t size) noexcept {
  ::operator delete(memory, count* size);
}
#endif

}  // namespace qorin::rowmemory
