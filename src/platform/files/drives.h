#pragma once

#include <QByteArray>
#include <QString>

namespace qorin {

/// Drive letters. Off Windows each is a folder of that name under one root; a letter without a
/// folder is a drive that does not exist. Paths are written as users know them: A:\trf8.dat.
class Drives {
 public:
  /// The user's own drives; A and C are made when they are missing.
  static Drives ofUser();
  explicit Drives(QString root);

  const QString& root() const { return root_; }
  static QString pathOn(QChar drive, const QString& fileName) { return drive + (":\\" + fileName); }
  static bool isDrivePath(const QString& path);

  /// The real path. Names match without regard to case and without the dots and blanks that end
  /// them, as on a diskette, and as written where no file bears such a name. Refused when the drive
  /// does not exist or the path would leave it.
  QString resolve(const QString& path) const;
  bool exists(const QString& path) const;
  QByteArray read(const QString& path) const;
  void write(const QString& path, const QByteArray& bytes) const;
  void erase(const QString& path) const;

 private:
  QString folderOf(QChar drive) const;

  QString root_;
};

}  // namespace qorin
