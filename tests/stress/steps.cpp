#include "stress/steps.h"

#include <sqlite3.h>

#include <QFile>
#include <QScopeGuard>
#include <climits>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>

#include "platform/files/file.h"
#include "platform/store/owner.h"

namespace qorin::stress {
namespace {

struct Plan {
  bool watching = false;
  int at = INT_MAX;
  int steps = 0;
  std::function<void()> action;
  bool inAJob = false;  ///< At the last step.
  bool hadAJob = false;
  int afterTheJob = -1;  ///< The first step after a long job.
} plan;

/// A job's steps may come from its own thread.
std::recursive_mutex guard;

void step() {
  const std::lock_guard lock(guard);
  if (!plan.watching) return;
  plan.inAJob = storeTaken();
  plan.hadAJob = plan.hadAJob || plan.inAJob;
  if (plan.hadAJob && !plan.inAJob && plan.afterTheJob < 0) plan.afterTheJob = plan.steps;
  if (plan.steps++ == plan.at) plan.action();
}

sqlite3_vfs* systems = nullptr;
sqlite3_vfs counting;

/// The system's own file follows it.
struct File {
  sqlite3_file base;
  const char* name;  ///< SQLite keeps it until the file is closed; none for its passing files.
  sqlite3_file* own;
};

sqlite3_file* own(sqlite3_file* file) { return reinterpret_cast<File*>(file)->own; }
const sqlite3_io_methods& of(sqlite3_file* file) { return *own(file)->pMethods; }

/// What a write or truncation replaced, to be put back at a power cut.
struct Undo {
  sqlite3_int64 at = 0;
  QByteArray replaced;  ///< The bytes that were there before, as far as the file went.
  sqlite3_int64 sizeBefore = 0;
  int written = 0;  ///< For a truncation, none.
};

/// Of each database file by name, what changed since its last flush; and the files that are open.
std::map<std::string, std::vector<Undo>> unflushed;
std::map<std::string, sqlite3_file*> openFiles;
std::set<std::string> databaseFiles;

/// Files of the file layer written but not yet flushed: under their work name, or already in their place.
std::set<QString> staged;
std::set<QString> unflushedFiles;

sqlite3_int64 sizeOf(sqlite3_file* file) {
  sqlite3_int64 size = 0;
  of(file).xFileSize(own(file), &size);
  return size;
}

void remember(sqlite3_file* file, sqlite3_int64 from, sqlite3_int64 to, int written) {
  const char* name = reinterpret_cast<File*>(file)->name;
  if (!plan.watching || !name) return;
  Undo undo{from, {}, sizeOf(file), written};
  if (const sqlite3_int64 end = std::min(to, undo.sizeBefore); end > from) {
    undo.replaced.resize(qsizetype(end - from));
    of(file).xRead(own(file), undo.replaced.data(), int(undo.replaced.size()), from);
  }
  unflushed[name].push_back(std::move(undo));
}

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) {
      const std::lock_guard lock(guard);
      if (const char* name = reinterpret_cast<File*>(f)->name) openFiles.erase(name);
      return of(f).xClose(own(f));
    },
    [](sqlite3_file* f, void* bytes, int size, sqlite3_int64 at) {
      return of(f).xRead(own(f), bytes, size, at);
    },
    [](sqlite3_file* f, const void* bytes, int size, sqlite3_int64 at) {
      const std::lock_guard lock(guard);
      step();
      remember(f, at, at + size, size);
      return of(f).xWrite(own(f), bytes, size, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
      const std::lock_guard lock(guard);
      step();
      remember(f, size, LLONG_MAX, 0);
      return of(f).xTruncate(own(f), size);
    },
    [](sqlite3_file* f, int flags) {
      const std::lock_guard lock(guard);
      step();
      const int code = of(f).xSync(own(f), flags);
      if (const char* name = reinterpret_cast<File*>(f)->name; code == SQLITE_OK && name)
        unflushed.erase(name);
      return code;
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
    // Pages read in place would bypass the record of what was written.
    [](sqlite3_file*, sqlite3_int64, int, void** memory) {
      *memory = nullptr;
      return SQLITE_OK;
    },
    [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* opened) {
  auto* counted = reinterpret_cast<File*>(file);
  counted->own = reinterpret_cast<sqlite3_file*>(counted + 1);
  counted->name = name;
  const int code = systems->xOpen(systems, name, counted->own, flags, opened);
  counted->base.pMethods = counted->own->pMethods ? &kMethods : nullptr;
  if (code == SQLITE_OK && name) {
    const std::lock_guard lock(guard);
    openFiles[name] = file;
    databaseFiles.insert(name);
  }
  return code;
}

int erase(sqlite3_vfs*, const char* name, int flush) {
  const std::lock_guard lock(guard);
  step();
  unflushed.erase(name);
  return systems->xDelete(systems, name, flush);
}

// Each step of the file layer, and what it means for what has reached the disk.
void fileStep(const FileStep& change) {
  const std::lock_guard lock(guard);
  step();
  if (!plan.watching) return;
  switch (change.kind) {
    case FileStep::Write: staged.insert(change.path); break;
    case FileStep::Flush: staged.erase(change.path); break;
    case FileStep::Rename:
      // From its work name, or from another place.
      if (change.path == change.to ? staged.erase(change.path) : unflushedFiles.erase(change.path))
        unflushedFiles.insert(change.to);
      else
        unflushedFiles.erase(change.to);
      break;
    case FileStep::Erase: unflushedFiles.erase(change.path); break;
    case FileStep::FlushFolder: break;
  }
}

int watch(const Plan& wanted, const std::function<void()>& work) {
  if (!systems) throw std::logic_error("the database's steps are not counted");
  {
    const std::lock_guard lock(guard);
    plan = wanted;
    unflushed.clear();
    staged.clear();
    unflushedFiles.clear();
  }
  onFileStep = fileStep;
  const auto mend = qScopeGuard([] {
    const std::lock_guard lock(guard);
    plan.watching = false;
    onFileStep = nullptr;
  });
  work();
  return plan.steps;
}

/// Writes and resizes a database file through its open handle, which holds its locks, or else by name.
class Reopened {
 public:
  explicit Reopened(const std::string& name) : file_(QString::fromUtf8(name)) {
    if (const auto open = openFiles.find(name); open != openFiles.end()) handle_ = open->second;
    if (!handle_ && !file_.open(QIODevice::ReadWrite)) throw std::runtime_error("cannot reopen " + name);
  }
  sqlite3_int64 size() { return handle_ ? sizeOf(handle_) : file_.size(); }
  void write(sqlite3_int64 at, const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    if (handle_) return void(of(handle_).xWrite(own(handle_), bytes.data(), int(bytes.size()), at));
    file_.seek(at);
    file_.write(bytes);
  }
  void resize(sqlite3_int64 size) {
    if (handle_) return void(of(handle_).xTruncate(own(handle_), size));
    file_.resize(size);
  }

 private:
  sqlite3_file* handle_ = nullptr;
  QFile file_;
};

constexpr int kSector = 512;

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

int firstStepAfterALongJob() {
  const std::lock_guard lock(guard);
  return plan.afterTheJob;
}

bool longJobHasEnded() {
  const std::lock_guard lock(guard);
  return plan.hadAJob && !plan.inAJob;
}

int cutPower(unsigned seed, const std::vector<std::string>& alsoUnflushed) {
  const std::lock_guard lock(guard);
  plan.watching = false;
  std::mt19937 random(seed);
  int lost = 0;
  for (const auto& [name, changes] : unflushed) {
    Reopened file(name);
    // The newest first; of the last write only whole sectors from its start may have reached the disk.
    for (auto undo = changes.rbegin(); undo != changes.rend(); ++undo) {
      if (undo->written == 0) {
        ++lost;
        if (file.size() > undo->sizeBefore) file.resize(undo->sizeBefore);
        file.write(undo->at, undo->replaced);
        continue;
      }
      const sqlite3_int64 sectors = undo == changes.rbegin() ? random() % (undo->written / kSector + 2) : 0;
      const sqlite3_int64 kept = std::min<sqlite3_int64>(undo->written, kSector * sectors);
      if (kept == undo->written) continue;
      ++lost;
      file.write(undo->at + kept, undo->replaced.mid(qsizetype(kept)));
      if (const sqlite3_int64 end = std::max(undo->sizeBefore, undo->at + kept); file.size() > end)
        file.resize(end);
    }
  }
  // What the file system had not yet written of a file in its place: some of its start, or nothing.
  for (const std::string& path : alsoUnflushed) {
    if (!databaseFiles.contains(path)) unflushedFiles.insert(QString::fromStdString(path));
  }
  for (const QString& path : unflushedFiles) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) continue;
    ++lost;
    file.resize(file.size() > 0 ? qint64(random() % quint64(file.size())) : 0);
  }
  unflushed.clear();
  staged.clear();
  unflushedFiles.clear();
  return lost;
}

}  // namespace qorin::stress
