/*
 * Copies database folders and swaps a rebuilt one in through sibling names: ".tmp" while it is
 * being filled, ".new" once it is complete, ".old" for the folder on its way out. replaceFolder()
 * settles an earlier interrupted swap, fills the successor and leaves the last renames to
 * finishReplacing(), which can be run again after a break. Whether ".new" exists decides between
 * going forward and staying with the old folder.
 */
#include "shell/rules/folders.h"

#include "platform/files/file.h"
#include "platform/store/database.h"

namespace qorin {
namespace {

// A folder takes the second name only when it is complete.
QString unfinished(const QString& path) { return path + ".tmp"; }
QString finished(const QString& path) { return path + ".new"; }
QString replaced(const QString& path) { return path + ".old"; }

}  // namespace

QString textOfFile(const QString& path, const QString& missing) {
  return QFileInfo::exists(path) ? QString::fromLatin1(readFile(path)).trimmed() : missing;
}

QString versionOf(const QDir& folder) { return textOfFile(folder.filePath("version.txt"), "000"); }

bool isContainer(const QString& fileName) { return fileName.endsWith(".dbc", Qt::CaseInsensitive); }

QStringList plainFiles(const QDir& folder) {
  QStringList names = folder.entryList(QDir::Files, QDir::Name);
  names.removeIf([](const QString& name) { return name.endsWith("-journal"); });
  return names;
}

void copyFile(const QString& source, const QString& target, const QString& shownAs, Progress* progress) {
  const auto done = [progress](double share) {
    if (progress) progress->part(share);
  };
  isContainer(source)
      ? Database(source, {}).copyTo(target, shownAs, done)
      : writeFile(target, readFile(source), shownAs);
}

void copydir(const QDir& srcdir, const QDir& tardir, Progress& progress) {
  makeFolder(tardir.path());
  const QStringList names = plainFiles(srcdir);
  std::vector<double> sizes;
  for (const QString& name : names) sizes.push_back(double(QFileInfo(srcdir.filePath(name)).size()));
  // The weights follow the order of `names`, because grow() below steps through them by position.
  progress.setWeights(sizes);
  for (const QString& name : names) {
    progress.grow("複製到: " + QDir::toNativeSeparators(tardir.filePath(name)));
    copyFile(srcdir.filePath(name), tardir.filePath(name), {}, &progress);
  }
  flushFolder(tardir.path());
}

void deldir(const QString& path) {
  if (!QDir(path).removeRecursively()) throw Refusal("無法刪除目錄 " + QDir::toNativeSeparators(path));
}

void replaceFolder(const QString& path, const std::function<void(const QDir&)>& fill) {
  finishReplacing(path);
  makeFolder(unfinished(path));
  try {
    fill(QDir(unfinished(path)));
  } catch (...) {
    // The result of this removal is ignored so that the error from `fill` is the one that reaches
    // the caller.
    QDir(unfinished(path)).removeRecursively();
    throw;
  }
  // The contents must be on the disk before the rename, since the name ".new" vouches for them.
  flushFolder(unfinished(path));
  replaceFile(unfinished(path), finished(path));
  finishReplacing(path);
}

bool isBeingReplaced(const QString& path) {
  return QFileInfo::exists(unfinished(path)) || QFileInfo::exists(finished(path)) ||
         QFileInfo::exists(replaced(path));
}

void finishReplacing(const QString& path) {
  if (QFileInfo::exists(finished(path))) {
    // After a break between the two renames `path` is missing and ".new" is still there, so the
    // next run skips this one and does the second.
    if (QFileInfo::exists(path)) replaceFile(path, replaced(path));
    replaceFile(finished(path), path);
    flushFolder(QFileInfo(path).path());
  }
  // Reached without a ".new" too: then only leftovers go, and a folder that does not exist counts
  // as removed.
  deldir(replaced(path));
  deldir(unfinished(path));
}

}  // namespace qorin
