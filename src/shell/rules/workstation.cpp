/*
 * Holds the program folder, the mark of this workstation's presence and the two databases. open()
 * announces the workstation before it opens the containers; close() lets go of the containers but
 * leaves the presence standing, so conversion work can still ask for sole use.
 */
#include "shell/rules/workstation.h"

#include <QCoreApplication>

#include "platform/files/file.h"
#include "schema/schema.h"

namespace qorin {
namespace {

Database& opened(std::optional<Database>& database) {
  // Turns use of a closed database into a message for the user instead of undefined behaviour.
  if (!database) throw Refusal("資料庫未開啟，請檢查磁碟或網路後重新啟動本系統.");
  return *database;
}

}  // namespace

Workstation::Workstation(const QString& programFolder, Drives drives, Preferences preferences, Clock clock)
    : folder_(QDir(programFolder).absolutePath()),
      drives_(std::move(drives)),
      preferences_(std::move(preferences)),
      clock_(std::move(clock)) {}

QString Workstation::containerPath(const QString& name) const {
  return folder_.filePath(QString("database/%1/%1.dbc").arg(name));
}

Presence& Workstation::presence() {
  if (!presence_) {
    // The lock file lies in this folder, which a first start does not have yet.
    makeFolder(folder_.filePath("database"));
    presence_.emplace(folder_.filePath("database/inuse.lck"));
  }
  return *presence_;
}

void Workstation::open() {
  presence();
  main_.emplace(containerPath("qorin"), schema::mainTables());
  checks_.emplace(containerPath("checks"), schema::checkTables());
}

void Workstation::close() {
  main_.reset();
  checks_.reset();
}

Database& Workstation::database() { return opened(main_); }
Database& Workstation::checks() { return opened(checks_); }

QString outsideProgram(const QString& name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace qorin
