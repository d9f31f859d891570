/*
 * Recovers and upgrades the two containers, then opens the station, mends the old data and reads
 * the settings, in an order that the steps depend on.
 */
#include "app/rules/startup.h"

#include "app/rules/fixes.h"
#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "schema/firstrows.h"
#include "shell/rules/upgrade.h"

namespace qorin {
namespace {

// Both levels are compared as text with FIXVER.TXT, so a new one must keep five digits.
const QString kPrefixLevel = "25501";
const QString kFixLevel = "30002";

void addSampleDirectory(const Workstation& station) {
  const QString path = station.folder().filePath("bif.txt");
  if (!QFileInfo::exists(path)) writeFile(path, fixedwidth::write(schema::sampleDirectory()));
}

}  // namespace

void prepareData(Workstation& station, Progress& progress) {
  station.presence();
  Upgrade main(station, "qorin", progress);
  Upgrade checks(station, "checks", progress);
  main.recover();
  checks.recover();
  if (main.isFirstInstallation()) addSampleDirectory(station);

  // Must come before dbupg(): it saves the salmon rows of a container that has no timon table yet,
  // and fix() inserts them into timon afterwards.
  prefix(station, kPrefixLevel);
  main.dbupg();
  checks.dbupg();
  station.open();
  fix(station, kFixLevel);
  UPG稅額(station.database());
  station.osystem.start(station.database());
}

}  // namespace qorin
