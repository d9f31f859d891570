#pragma once

#include <QDir>

#include "platform/files/drives.h"
#include "platform/files/preferences.h"
#include "platform/store/presence.h"
#include "shell/rules/system.h"

namespace qorin {

/// One running program's view of the world: the shared program folder with its two databases, this
/// machine's drives, clock and user's preferences, and who is logged in.
class Workstation {
 public:
  Workstation(
      const QString& programFolder, Drives drives, Preferences preferences,
      Clock clock = [] { return QDateTime::currentDateTime(); });

  const QDir& folder() const { return folder_; }
  /// database/qorin/qorin.dbc for "qorin"
  QString containerPath(const QString& name) const;

  /// Announces this workstation to the others, from the first call on.
  Presence& presence();
  void open();
  /// For work that replaces a container; no screen may be open.
  void close();
  /// Refused while closed, as they stay after a rebuild that could be neither finished nor undone.
  Database& database();
  Database& checks();

  const Drives& drives() const { return drives_; }
  const Preferences& preferences() const { return preferences_; }
  QDateTime now() const { return clock_(); }
  Date today() const { return Date(now().date()); }

  System osystem;

 private:
  QDir folder_;
  Drives drives_;
  Preferences preferences_;
  Clock clock_;
  std::optional<Presence> presence_;
  std::optional<Database> main_;
  std::optional<Database> checks_;
};

/// Where an outside program lies: beside this one.
QString outsideProgram(const QString& name);

}  // namespace qorin
