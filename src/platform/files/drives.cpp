#include "platform/files/drives.h"

#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#include "platform/files/file.h"
#include "platform/values/refusal.h"

namespace qorin {
namespace {

std::optional<QString> entryNamed(const QDir& folder, const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  if (folder.exists(name)) return name;
  for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return std::nullopt;
}

}  // namespace

Drives Drives::ofUser() {
#ifdef Q_OS_WIN
  // A drive without its diskette answers "not ready" to the program instead of asking the user itself.
  SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  return Drives({});
#else
  return Drives(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/qorin/drives");
#endif
}

Drives::Drives(QString root) : root_(std::move(root)) {
  if (root_.isEmpty()) return;
  for (const char* drive : {"A", "C"}) QDir(root_).mkpath(drive);
}

QString Drives::folderOf(QChar drive) const {
  return root_.isEmpty() ? drive + QString(":/") : root_ + u'/' + drive.toUpper();
}

bool Drives::isDrivePath(const QString& path) {
  return path.size() >= 2 && path[0].toUpper() >= u'A' && path[0].toUpper() <= u'Z' && path[1] == u':';
}

QString Drives::resolve(const QString& path) const {
  const QStringList names = path.mid(2).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
  if (!isDrivePath(path) || names.contains("..")) throw Refusal("路徑錯誤：" + path);
  QString real = folderOf(path[0]);
  if (!QFileInfo(real).isDir()) throw Refusal("磁碟機 " + path.left(2).toUpper() + " 不存在或尚未就緒");
  for (const QString& written : names) {
    // As Windows reads a name: "usrdk." is the file USRDK, which has no extension. A file that was
    // given the name with its dot here, which Windows could not have made, is still found by it.
    QString name = written;
    while (name.endsWith(u'.') || name.endsWith(u' ')) name.chop(1);
    const QDir folder(real);
    const auto found = entryNamed(folder, name);
    if (const auto entry = found ? found : entryNamed(folder, written)) {
      real += u'/' + *entry;
    } else if (!name.isEmpty()) {
      real += u'/' + name;
    }
  }
  return real;
}

bool Drives::exists(const QString& path) const {
  return isDrivePath(path) && QFileInfo(folderOf(path[0])).isDir() && QFileInfo::exists(resolve(path));
}

QByteArray Drives::read(const QString& path) const { return readFile(resolve(path), path); }
void Drives::write(const QString& path, const QByteArray& bytes) const {
  writeFile(resolve(path), bytes, path);
}
void Drives::erase(const QString& path) const { eraseFile(resolve(path), path); }

}  // namespace qorin
