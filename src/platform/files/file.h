#pragma once

#include <QByteArray>
#include <QString>

namespace qorin {

/// Each of these refuses in plain words, naming the file as `shownAs` (its path, when empty).
QByteArray readFile(const QString& path, const QString& shownAs = {});
/// The file appears whole and flushed to the disk, or the old one stays.
void writeFile(const QString& path, const QByteArray& bytes, const QString& shownAs = {});
/// A missing file is no failure.
void eraseFile(const QString& path, const QString& shownAs = {});
/// Puts one file in the place of another in a single step.
void replaceFile(const QString& source, const QString& target, const QString& shownAs = {});
/// With its missing parents.
void makeFolder(const QString& path, const QString& shownAs = {});
/// Refused, naming the folder and why, when no file can be made in it: a write-protected or full disk, or
/// a folder that the user may not write.
void requireWritable(const QString& folder, const QString& shownAs = {});
/// Makes the folder's new and changed names last through a power cut or a pulled stick.
void flushFolder(const QString& path, const QString& shownAs = {});

/// What the file layer is about to do to a file. For a write the path is the file's own name, which the
/// written bytes take once they are flushed; a new name goes from `path` to `to`.
struct FileStep {
  enum Kind { Write, Flush, Rename, Erase, FlushFolder } kind;
  QString path;
  QString to = {};
};

/// Called before each write, flush, new name and erasure that these make; the stress tests count these
/// steps, end the program at one of them, and drop at a power cut what had not reached the disk. The
/// program itself leaves it empty.
inline void (*onFileStep)(const FileStep& step) = nullptr;

}  // namespace qorin
