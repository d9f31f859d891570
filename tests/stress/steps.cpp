#include "stress/steps.h"

#include <sqlite3.h>

#include <QScopeGuard>
#include <climits>
#include <stdexcept>

#include "platform/files/file.h"

namespace qorin::stress {
namespace {

struct Plan {
  bool watching = false;
  int at = INT_MAX;
  int steps = 0;
  std::function<void()> action;
} plan;

void step() {
  if (plan.watching && plan.steps++ == plan.at) plan.action();
}

sqlite3_vfs* systems = nullptr;
sqlite3_vfs counting;

/// The system's own file follows it.
struct File {
  sqlite3_file base;
  sqlite3_file* own;
};

sqlite3_file* own(sqlite3_file* file) { return reinterpret_cast<File*>(file)->own; }
const sqlite3_io_methods& of(sqlite3_file* file) { return *own(file)->pMethods; }

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return of(f).xClose(own(f)); },
    [](sqlite3_file* f, void* bytes, int size, sqlite3_int64 at) {
      return of(f).xRead(own(f), bytes, size, at);
    },
    [](sqlite3_file* f, const void* bytes, int size, sqlite3_int64 at) {
      step();
      return of(f).xWrite(own(f), bytes, size, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
      step();
      return of(f).xTruncate(own(f), size);
    },
    [](sqlite3_file* f, int flags) {
      step();
      return of(f).xSync(own(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return of(f).xFileSize(own(f), size); },
    [](sqlite3_file* f, int level) { return of(f).xLock(own(f), level); },
    [](sqlite3_file* f, int level) { return of(f).xUnlock(own(f), level); },
    [](sqlite3_file* f, int* reserved) { return of(f).xCheckReservedLock(own(f), reserved); },
    [](sqlite3_file* f, int operation, void* argument) {
      return of(f).xFileControl(own(f), operation, argument);
    },
    [](sqlite3_file* f) { return of(f).xSectorSize(own(f)); },
    [](sqlite3_file* f) { return of(f).xDeviceCharacteristics(own(f)); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
      return of(f).xShmMap(own(f), region, size, extend, memory);
    },
    [](sqlite3_file* f, int offset, int count, int flags) {
      return of(f).xShmLock(own(f), offset, count, flags);
    },
    [](sqlite3_file* f) { of(f).xShmBarrier(own(f)); },
    [](sqlite3_file* f, int erase) { return of(f).xShmUnmap(own(f), erase); },
    [](sqlite3_file* f, sqlite3_int64 at, int size, void** memory) {
      return of(f).xFetch(own(f), at, size, memory);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* memory) { return of(f).xUnfetch(own(f), at, memory); },
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* opened) {
  auto* counted = reinterpret_cast<File*>(file);
  counted->own = reinterpret_cast<sqlite3_file*>(counted + 1);
  const int code = systems->xOpen(systems, name, counted->own, flags, opened);
  counted->base.pMethods = counted->own->pMethods ? &kMethods : nullptr;
  return code;
}

int erase(sqlite3_vfs*, const char* name, int flush) {
  step();
  return systems->xDelete(systems, name, flush);
}

int watch(const Plan& wanted, const std::function<void()>& work) {
  if (!systems) throw std::logic_error("the database's steps are not counted");
  plan = wanted;
  onFileStep = step;
  const auto mend = qScopeGuard([] {
    plan.watching = false;
    onFileStep = nullptr;
  });
  work();
  return plan.steps;
}

}  // namespace

void countDatabaseSteps() {
  systems = sqlite3_vfs_find(nullptr);
  counting = *systems;
  counting.zName = "counting";
  counting.szOsFile = int(sizeof(File)) + systems->szOsFile;
  counting.pNext = nullptr;
  counting.xOpen = open;
  counting.xDelete = erase;
  sqlite3_vfs_register(&counting, 1);
}

int countFileSteps(const std::function<void()>& work) { return watch({true}, work); }

void atFileStep(int step, const std::function<void()>& action, const std::function<void()>& work) {
  watch({true, step, 0, action}, work);
}

}  // namespace qorin::stress
