#include "shell/rules/backup.h"

#include "platform/files/file.h"
#include "shell/rules/folders.h"

namespace qorin {
namespace {

QString realFolder(const Drives& drives, const QString& target) {
  if (target.isEmpty()) throw Refusal("備份位置不可空白!");
  if (Drives::isDrivePath(target) ? !drives.exists(target.left(2)) : !QDir::isAbsolutePath(target))
    throw Refusal("查無此磁碟機!");
  return Drives::isDrivePath(target) ? drives.resolve(target) : target;
}

/// A file of the folder as the user typed it, not as the machine reaches it: C:\BK\qorin.dbc.
QString shownIn(const QString& typed, const QString& name) {
  const QChar separator = Drives::isDrivePath(typed) ? u'\\' : QDir::separator();
  return typed.endsWith(u'\\') || typed.endsWith(u'/') ? typed + name : typed + separator + name;
}

}  // namespace

QStringList backUp(Workstation& station, const QString& target, Progress& progress) {
  const QDir live = QFileInfo(station.containerPath("qorin")).dir();
  const QString typed = target.trimmed();
  const QDir folder(realFolder(station.drives(), typed));
  makeFolder(folder.path(), typed);
  if (folder.canonicalPath() == live.canonicalPath()) throw Refusal("備份位置不可以是資料庫本身所在的目錄!");
  // One word of why the folder takes nothing, rather than a failure for each file.
  requireWritable(folder.path(), typed);
  QStringList failures;
  const QStringList names = plainFiles(live);
  progress.setMax(int(names.size()));
  for (const QString& name : names) {
    progress.grow("備份: " + name);
    // A version file beside an older container would keep that from being upgraded once restored.
    if (name == "version.txt" && !failures.isEmpty()) continue;
    try {
      copyFile(live.filePath(name), folder.filePath(name), shownIn(typed, name), &progress);
    } catch (const Refusal& refusal) {
      failures << refusal.message();
    }
  }
  flushFolder(folder.path(), typed);
  return failures;
}

}  // namespace qorin
