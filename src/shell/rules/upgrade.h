#pragma once

#include "shell/rules/progress.h"
#include "shell/rules/workstation.h"

namespace qorin {

/// The release upgrade of one database, "qorin" or "checks", through the folders of that name below
///
///   database   the live data
///   datastru   a release's empty structure; consumed
///   datanew    files that a release installs; consumed
///   backup     the live data as they were before the last conversion
///   databk     the structure last applied
///
/// The workstation's databases must be closed. Whatever changes anything is refused while another
/// workstation is present, and can be run again after an interruption at any point.
class Upgrade {
 public:
  Upgrade(Workstation& station, QString datadir, Progress& progress);

  /// Settles the replacement of a folder that was interrupted.
  void recover();
  /// Nothing tells that this database was ever installed here.
  bool isFirstInstallation() const;
  /// Applies the release folders that are there, and then this program's own if it is newer.
  void dbupg();
  /// Carries every row into the structure last applied.
  void dbreindex();

 private:
  QDir folder(const char* root) const;
  void applyRelease();
  void layOutRelease();
  void userupg();
  void backupdb(const QDir& release);
  void datatrans(const QDir& release, const QString& container);
  void dbsmove(const QString& srcdbs, const QString& tardbs);
  void dbszap(const QString& dbs);
  void backupstru();
  void putnewdata();

  Workstation& station_;
  QString datadir_;
  Progress& progress_;
};

/// Copies the whole database folder to "backup" when datastru\version.txt is newer than the backup's.
void dbbackup(Workstation& station, Progress& progress);

/// Gives the space of deleted rows back and rebuilds every index of the main database.
void dbpack(Workstation& station, Progress& progress);

/// Gives a true-or-false field the type N(1), with these values for true and false. Does nothing
/// where the container, the table or such a field is missing.
void retypeFlags(Workstation& station, const Name& table, const Names& fields, int ifTrue, int ifFalse);

}  // namespace qorin
