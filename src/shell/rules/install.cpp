/*
 * Creates the "qorin" and "checks" database folders where they are missing, each filled under a
 * ".new" name and then renamed into place. The two text files are written only when the "qorin"
 * folder was just created.
 */
#include "shell/rules/install.h"

#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "schema/firstrows.h"
#include "schema/schema.h"

namespace qorin {
namespace {

bool installOne(Workstation& station, const QString& name, const Catalog& catalog, void (*fill)(Database&)) {
  const QString live = station.folder().filePath("database/" + name);
  if (QFileInfo::exists(live)) return false;
  const Presence::Alone alone(station.presence());
  QDir unfinished(live + ".new");
  // Clears what an interrupted run left, so that the container is created in an empty folder.
  unfinished.removeRecursively();
  makeFolder(unfinished.path());
  const QString container = unfinished.filePath(name + ".dbc");
  Database::create(container, catalog);
  {
    // The inner block ends the database object before its folder is renamed.
    Database database(container, catalog);
    fill(database);
  }
  replaceFile(unfinished.path(), live);
  return true;
}

}  // namespace

void install(Workstation& station) {
  if (installOne(station, "qorin", schema::mainTables(), schema::addFirstRows)) {
    writeFile(station.folder().filePath("FIXVER.TXT"), "30002");
    writeFile(station.folder().filePath("bif.txt"), fixedwidth::write(schema::sampleDirectory()));
  }
  installOne(station, "checks", schema::checkTables(), schema::addFirstCheckLayouts);
}

}  // namespace qorin
