#include "memory.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <unistd.h>

#include <fstream>
#endif

namespace qorin::bench {

qint64 memoryInUse() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return qint64(counters.WorkingSetSize);
#else
  // Its second figure is the resident pages.
  std::ifstream statm("/proc/self/statm");
  qint64 size = 0;
  qint64 resident = -1;
  statm >> size >> resident;
  return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
#endif
}

}  // namespace qorin::bench
