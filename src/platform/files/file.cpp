/*
 * Reads, writes, renames and erases files, and turns failures into a Refusal that names the file
 * and gives a hint. writeFile() flushes the new bytes before the file takes its name; the names in
 * a folder are flushed separately by flushFolder(). requireWritable() finds out beforehand, by
 * making and removing a probe file, whether a folder can be written. Changes are announced through
 * onFileStep just before they are tried, except in makeFolder() and for the probe.
 */
#include "platform/files/file.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#endif

#include "platform/values/refusal.h"

namespace qorin {
namespace {

[[noreturn]] void refuse(const QString& what, const QString& path, const QString& shownAs,
                         const QString& hint) {
  throw Refusal(what + " " + (shownAs.isEmpty() ? QDir::toNativeSeparators(path) : shownAs) + "\n" + hint);
}

constexpr const char* kWriteHint = "請檢查磁碟是否就緒、是否防寫、空間是否足夠.";

// Qt has no call for a folder, and does not tell when a file's flush fails. Windows writes names through
// by itself, and some file systems cannot be asked at all.
void step(FileStep::Kind kind, const QString& path, const QString& to = {}) {
  if (onFileStep) onFileStep({kind, path, to});
}

bool reachesDisk([[maybe_unused]] int handle, FileStep::Kind kind, const QString& path) {
  step(kind, path);
#ifdef Q_OS_UNIX
  // EINVAL and ENOTSUP mean that this handle cannot be synced, and count as success; a failure
  // such as EIO gives false.
  return ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP;
#elif defined(Q_OS_WIN)
  const auto native = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
  return native == INVALID_HANDLE_VALUE || FlushFileBuffers(native) ||
         GetLastError() == ERROR_INVALID_FUNCTION;
#else
  return true;
#endif
}

}  // namespace

QByteArray readFile(const QString& path, const QString& shownAs) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even after an error, so the bytes are good only once error()
    // was asked.
    if (file.error() == QFileDevice::NoError) return bytes;
  }
  refuse("無法讀取", path, shownAs, "請檢查檔案是否存在、磁碟是否就緒.");
}

void writeFile(const QString& path, const QByteArray& bytes, const QString& shownAs) {
  QSaveFile file(path);
  // The chain stops at the first failure; QSaveFile then drops its temporary file and the old one
  // stays. The order matters: flush() empties Qt's buffer before the system is asked to sync, and
  // the sync comes before commit() renames, so that the name does not pass to bytes still on their
  // way to the disk.
  const bool written =
      file.open(QIODevice::WriteOnly) && (step(FileStep::Write, path), file.write(bytes) == bytes.size()) &&
      file.flush() && reachesDisk(file.handle(), FileStep::Flush, path) &&
      (step(FileStep::Rename, path, path), file.commit());
  if (!written) refuse("無法寫入", path, shownAs, kWriteHint);
}

void eraseFile(const QString& path, const QString& shownAs) {
  if (!QFileInfo::exists(path)) return;
  step(FileStep::Erase, path);
  if (!QFile::remove(path)) refuse("無法刪除", path, shownAs, kWriteHint);
}

void replaceFile(const QString& source, const QString& target, const QString& shownAs) {
  std::error_code error;
  step(FileStep::Rename, source, target);
  // Takes the place of an existing target, which QFile::rename would refuse to do.
  std::filesystem::rename(source.toStdU16String(), target.toStdU16String(), error);
  if (error) refuse("無法寫入", target, shownAs, kWriteHint);
}

void makeFolder(const QString& path, const QString& shownAs) {
  if (!QDir().mkpath(path)) refuse("無法建立目錄", path, shownAs, kWriteHint);
}

void requireWritable(const QString& folder, const QString& shownAs) {
  enum class Why { Fine, Denied, Protected, Full, Other };
  const QString probe =
      QDir(folder).filePath(QString(".qorin-%1.tmp").arg(QCoreApplication::applicationPid()));
  Why why = Why::Other;
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(probe);
  // O_EXCL makes a new file or none, so a file that already bears the probe's name is not touched.
  // The process number in the name keeps two running programs apart.
  const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  if (handle >= 0) {
    ::close(handle);
    ::unlink(name.constData());
    why = Why::Fine;
  } else {
    switch (errno) {
      case EEXIST: why = Why::Fine; break;
      case EACCES:
      case EPERM: why = Why::Denied; break;
      case EROFS: why = Why::Protected; break;
      case ENOSPC:
      case EDQUOT: why = Why::Full; break;
      default: break;
    }
  }
#elif defined(Q_OS_WIN)
  // CREATE_NEW plays the part of O_EXCL here, and FILE_FLAG_DELETE_ON_CLOSE removes the probe when
  // the handle is closed.
  const HANDLE handle = CreateFileW(
      reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(probe).utf16()), GENERIC_WRITE, 0, nullptr,
      CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    why = Why::Fine;
  } else {
    switch (GetLastError()) {
      case ERROR_FILE_EXISTS: why = Why::Fine; break;
      case ERROR_ACCESS_DENIED: why = Why::Denied; break;
      case ERROR_WRITE_PROTECT: why = Why::Protected; break;
      case ERROR_DISK_FULL:
      case ERROR_HANDLE_DISK_FULL: why = Why::Full; break;
      default: break;
    }
  }
#else
  why = Why::Fine;
#endif
  switch (why) {
    case Why::Fine: return;
    case Why::Denied:
      refuse("無法寫入目錄", folder, shownAs, "目錄是唯讀的，或沒有寫入這個目錄的權限.");
      break;
    case Why::Protected: refuse("無法寫入目錄", folder, shownAs, "磁碟是唯讀的或已防寫."); break;
    case Why::Full: refuse("無法寫入目錄", folder, shownAs, "磁碟空間已滿."); break;
    case Why::Other: refuse("無法寫入目錄", folder, shownAs, kWriteHint); break;
  }
}

void flushFolder([[maybe_unused]] const QString& path, [[maybe_unused]] const QString& shownAs) {
#ifdef Q_OS_UNIX
  const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
  // A folder that cannot be opened is passed over without a refusal.
  if (folder < 0) return;
  const bool flushed = reachesDisk(folder, FileStep::FlushFolder, path);
  ::close(folder);
  // refuse() throws, so the folder had to be closed first.
  if (!flushed) refuse("無法寫入", path, shownAs, kWriteHint);
#endif
}

}  // namespace qorin
