/*
 * Replaces the C library's calls that change files, so that a test can make a chosen one fail,
 * fill the disk or kill the process. While watch runs some work, such calls are counted as steps
 * from 0. countSteps tells how many there are, and withFault repeats the work with a fault at one
 * of them. A failed flush also undoes the last write or rename, as a power cut might. Apart from
 * this, once keepUnflushedFiles is called, the files written but not yet flushed are recorded by
 * inode.
 */
#include "stress/disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QScopeGuard>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

// The next definition after this one, which is the library's own. Calling the plain name would
// come back here and recurse.
#define REAL(name) reinterpret_cast<decltype(&::name)>(dlsym(RTLD_NEXT, #name))

namespace qorin::stress {
namespace {

// The fault being played and the steps so far. No lock guards it, so watched work should make its
// disk calls from one thread.
struct Plan {
  bool watching = false;
  Fault fault = Fault::FailsOnce;
  int breaksAt = INT_MAX;
  int steps = 0;
  std::map<std::string, int>* lastFlushes = nullptr;
} plan;

std::string pathOf(int file) {
  // readlink writes no end mark; the zeroed array and the byte held back supply it.
  std::array<char, PATH_MAX> path{};
  return readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size() - 1) > 0
             ? path.data()
             : std::string();
}

/// Notes that the next step flushes the file or folder.
void flushes(int file) {
  // Called before fails counts the step, so the number stored is the one to give to withFault. A
  // later flush of the same path replaces it.
  if (plan.watching && plan.lastFlushes) (*plan.lastFlushes)[pathOf(file)] = plan.steps;
}

/// When kept: by their node, the files written since their last flush, with their names now.
struct Unflushed {
  bool kept = false;
  std::mutex guard;
  std::map<ino_t, std::string> files;
} lastingWrites;

// 0 stands for anything but a regular file, and is never stored as a key.
ino_t nodeOf(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? status.st_ino : 0;
}

ino_t nodeAt(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 && S_ISREG(status.st_mode) ? status.st_ino : 0;
}

/// Of a file that goes with this name.
ino_t onlyNameOf(const char* path) {
  // With a second hard link the contents live on after this name goes, so such a file must stay in
  // the record.
  struct stat status {};
  return stat(path, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 ? status.st_ino : 0;
}

void noteWrite(int file) {
  if (!lastingWrites.kept || file <= STDERR_FILENO) return;
  if (const ino_t node = nodeOf(file)) {
    const std::lock_guard lock(lastingWrites.guard);
    lastingWrites.files[node] = pathOf(file);
  }
}

void noteFlush(int file) {
  if (!lastingWrites.kept) return;
  const std::lock_guard lock(lastingWrites.guard);
  // For a folder this erases key 0, which does nothing.
  lastingWrites.files.erase(nodeOf(file));
}

void noteRename(ino_t node, const char* to) {
  if (!lastingWrites.kept || !node) return;
  const std::lock_guard lock(lastingWrites.guard);
  if (const auto file = lastingWrites.files.find(node); file != lastingWrites.files.end())
    file->second = std::filesystem::absolute(to).string();
}

void noteErasure(ino_t node) {
  if (!lastingWrites.kept || !node) return;
  const std::lock_guard lock(lastingWrites.guard);
  // A deleted file needs no flush, and its inode number may soon belong to a new one.
  lastingWrites.files.erase(node);
}

// The last watched write, which a failed flush of the same file overwrites with zeros.
struct Written {
  int file = -1;
  off64_t offset = 0;
  size_t size = 0;
} unflushed;

// The last rename to a name that was free, which a failed flush of its folder takes back.
struct Renamed {
  std::filesystem::path from;
  std::filesystem::path to;
} unflushedName;

// Whether a step takes up disk space; a full disk still allows those that do not.
enum class Space { Needed, NotNeeded };

/// Counts a step. True, with errno set, when it is to fail.
bool fails(Space space) {
  if (!plan.watching) return false;
  // With breaksAt at 3, steps 0 to 2 pass and step 3 fails. FailsOnce lets step 4 pass again,
  // while Fills goes on refusing what needs space. Kill ends the process here, so no cleanup runs.
  const int step = plan.steps++;
  if (step < plan.breaksAt) return false;
  if (plan.fault == Fault::Kill) raise(SIGKILL);
  if (plan.fault == Fault::FailsOnce && step > plan.breaksAt) return false;
  if (plan.fault == Fault::Fills && space == Space::NotNeeded) return false;
  errno = plan.fault == Fault::Fills ? ENOSPC : EIO;
  return true;
}

bool isFile(int file) {
  struct stat status {};
  return file > STDERR_FILENO && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

/// `put` writes so many of the bytes.
template <typename Put>
ssize_t writeStep(int file, off64_t offset, size_t size, const Put& put) {
  noteWrite(file);
  if (!plan.watching || !isFile(file)) return put(size);
  unflushed = {file, offset, size};
  if (plan.steps == plan.breaksAt && size > 1) {
    // From 1 to size - 1 bytes, differing by step but the same in each run: step 3 with 4096 bytes
    // writes 1 + 23757 % 4095 = 3283. A size of 1 is kept out, as it would divide by zero.
    const size_t part = 1 + size_t(plan.steps) * 7919 % (size - 1);
    if (plan.fault == Fault::Kill) put(part);
    // A filling disk first gives a short write that counts as a success; the next write gets
    // ENOSPC. For Kill the part is written and fails then ends the process.
    if (plan.fault == Fault::Fills) return ++plan.steps, put(part);
  }
  return fails(Space::Needed) ? -1 : put(size);
}

bool holds(int folder, const std::filesystem::path& path) {
  struct stat own {};
  struct stat parent {};
  // Also false for an empty path or a bare file name, since neither has a parent to look up.
  return fstat(folder, &own) == 0 && stat(path.parent_path().c_str(), &parent) == 0 &&
         own.st_ino == parent.st_ino;
}

// Nothing here cuts the power, so a flush that succeeds need not wait for the real disk.
int flushStep(int file) {
  flushes(file);
  // Both are taken out whatever the outcome: after a flush that succeeds there is nothing left to
  // undo.
  const Written last = std::exchange(unflushed, {});
  const Renamed name = holds(file, unflushedName.to) ? std::exchange(unflushedName, {}) : Renamed();
  if (!fails(isFile(file) ? Space::Needed : Space::NotNeeded)) return noteFlush(file), 0;
  // Kept because the repairs below may change errno, which the caller is to see.
  const int reason = errno;
  if (last.file == file) REAL(pwrite64)(file, std::string(last.size, '\0').data(), last.size, last.offset);
  if (!name.to.empty()) REAL(rename)(name.to.c_str(), name.from.c_str());
  errno = reason;
  return -1;
}

int watch(const Plan& wanted, const std::function<void()>& work) {
  plan = wanted;
  unflushed = {};
  unflushedName = {};
  // Stops the watching even when the work throws, so later disk calls are neither counted nor
  // broken.
  const auto mend = qScopeGuard([] { plan.watching = false; });
  work();
  return plan.steps;
}

}  // namespace

// breaksAt stays at INT_MAX, so nothing fails. A result of n means that steps 0 to n - 1 can be
// given to withFault.
int countSteps(const std::function<void()>& work, std::map<std::string, int>* lastFlushes) {
  return watch({.watching = true, .lastFlushes = lastFlushes}, work);
}

void withFault(Fault fault, int step, const std::function<void()>& work) { watch({true, fault, step}, work); }

void keepUnflushedFiles() { lastingWrites.kept = true; }

std::vector<std::string> unflushedFiles() {
  const std::lock_guard lock(lastingWrites.guard);
  std::vector<std::string> paths;
  for (const auto& [node, path] : lastingWrites.files) paths.push_back(path);
  return paths;
}

}  // namespace qorin::stress

using namespace qorin::stress;

extern "C" {

ssize_t write(int file, const void* bytes, size_t size) {
  // Asked before the write moves the position, so a failed flush knows where to put its zeros.
  const off64_t offset = plan.watching ? lseek64(file, 0, SEEK_CUR) : 0;
  return writeStep(file, offset, size, [&](size_t part) { return REAL(write)(file, bytes, part); });
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset) {
  return writeStep(
      file, offset, size, [&](size_t part) { return REAL(pwrite64)(file, bytes, part, offset); });
}

int fsync(int file) { return flushStep(file); }
int fdatasync(int file) { return flushStep(file); }

int open64(const char* path, int flags, ...) {
  // Only these flags bring a mode argument, and reading one that was not passed is undefined.
  // O_TMPFILE has several bits, one shared with O_DIRECTORY, so the whole mask is compared.
  const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = creates ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return creates && fails(Space::Needed) ? -1 : REAL(open64)(path, flags, mode);
}

int ftruncate64(int file, off64_t size) noexcept {
  return fails(Space::NotNeeded) ? -1 : REAL(ftruncate64)(file, size);
}

int mkdir(const char* path, mode_t mode) noexcept {
  // A folder that exists is no step: the real call just reports it.
  return access(path, F_OK) != 0 && fails(Space::Needed) ? -1 : REAL(mkdir)(path, mode);
}

int link(const char* from, const char* to) noexcept {
  return fails(Space::Needed) ? -1 : REAL(link)(from, to);
}

// How a file made without a name, as Qt makes those that it saves, gets one.
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
  if (fails(Space::Needed)) return -1;
  struct stat status {};
  const bool known =
      (flags & AT_EMPTY_PATH) != 0 && *from == '\0'
          ? fstat(fromFolder, &status) == 0
          : fstatat(fromFolder, from, &status, 0) == 0;
  const int done = REAL(linkat)(fromFolder, from, toFolder, to, flags);
  // noteRename resolves names against the working folder, so a name relative to another folder is
  // left alone.
  if (done == 0 && known && toFolder == AT_FDCWD) noteRename(status.st_ino, to);
  return done;
}

int rename(const char* from, const char* to) noexcept {
  if (fails(Space::NotNeeded)) return -1;
  // A rename over an existing file is not remembered, because moving it back would not restore
  // what it replaced.
  unflushedName = access(to, F_OK) == 0 ? Renamed() : Renamed{from, to};
  // Looked up before the rename, when the old name still leads to the file.
  const ino_t node = nodeAt(from);
  noteErasure(onlyNameOf(to));
  const int done = REAL(rename)(from, to);
  if (done == 0) noteRename(node, to);
  return done;
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
  if (fails(Space::NotNeeded)) return -1;
  // Names relative to an open folder cannot be looked up by path alone, so those renames are
  // passed on without being recorded.
  const bool byName = fromFolder == AT_FDCWD && toFolder == AT_FDCWD;
  const ino_t node = byName ? nodeAt(from) : 0;
  if (byName) noteErasure(onlyNameOf(to));
  const int done = REAL(renameat2)(fromFolder, from, toFolder, to, flags);
  if (done == 0) noteRename(node, to);
  return done;
}

int unlink(const char* path) noexcept {
  if (fails(Space::NotNeeded)) return -1;
  noteErasure(onlyNameOf(path));
  return REAL(unlink)(path);
}
int rmdir(const char* path) noexcept { return fails(Space::NotNeeded) ? -1 : REAL(rmdir)(path); }

}  // extern "C"
