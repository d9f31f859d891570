#pragma once

#include <vector>

#include "platform/files/drives.h"

namespace qorin {

/// Files that reach a drive together or not at all. Unless keep() is called, the set is taken back
/// when it ends, and the files that it replaced return.
class FileSet {
 public:
  explicit FileSet(const Drives& drives) : drives_(drives) {}
  ~FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  /// Writes and flushes the file under a work name beside its place.
  void stage(const QString& path, const QByteArray& bytes);
  /// Gives every staged file its name.
  void publish();
  void keep() { kept_ = true; }

 private:
  struct Entry {
    QString shownAs;
    QString target;
    bool setAside = false;
    bool published = false;
    QString staged() const { return target + ".new"; }
    QString previous() const { return target + ".old"; }
  };

  const Drives& drives_;
  std::vector<Entry> entries_;
  bool kept_ = false;
};

}  // namespace qorin
