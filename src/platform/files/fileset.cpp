/*
 * Replaces a group of files together. stage() writes the new contents under other names, publish()
 * sets the old files aside and moves the new ones in, and the destructor undoes this unless kept_
 * is set.
 */
#include "platform/files/fileset.h"

#include <QFileInfo>

#include "platform/files/file.h"

namespace qorin {

FileSet::~FileSet() {
  for (const Entry& entry : entries_) {
    QFile::remove(entry.staged());
    if (kept_) {
      if (entry.setAside) QFile::remove(entry.previous());
      continue;
    }
    // The new file must go first, because QFile::rename does not overwrite an existing one.
    if (entry.published) QFile::remove(entry.target);
    if (entry.setAside) QFile::rename(entry.previous(), entry.target);
  }
}

void FileSet::stage(const QString& path, const QByteArray& bytes) {
  // The entry is listed before the write, so the destructor also cleans up after a failed one.
  writeFile(entries_.emplace_back(Entry{path, drives_.resolve(path)}).staged(), bytes, path);
}

void FileSet::publish() {
  // All old files go first, so that an interruption never leaves old and new side by side.
  for (Entry& entry : entries_) {
    if (!QFileInfo(entry.target).isFile()) continue;
    replaceFile(entry.target, entry.previous(), entry.shownAs);
    // Set only after the move succeeded, so the destructor puts back just what was moved.
    entry.setAside = true;
  }
  for (Entry& entry : entries_) {
    replaceFile(entry.staged(), entry.target, entry.shownAs);
    entry.published = true;
  }
  for (const Entry& entry : entries_) flushFolder(QFileInfo(entry.target).path(), entry.shownAs);
}

}  // namespace qorin
