#include "app/program.h"

#include "app/rules/startup.h"

namespace qorin {

bool startProgram(MainWindow& window) {
  window.showMaximized();
  Workstation& station = window.context().station;
  const bool ready = attempt([&] {
    // Most starts find nothing to upgrade and never show the progress window.
    frmbar progress;
    progress.run([&] { prepareData(station, progress); });
  });
  if (!ready) return false;

  const Edition* edition = findEdition(station.osystem.menuname);
  if (!edition) {
    boxwow("系統設定的版本「" + station.osystem.menuname + "」不存在，將使用完整版的功能表.");
    edition = &editions().front();
  }
  station.osystem.menuname = edition->menuname;
  window.buildMenu(*edition);
  window.logout();
  return true;
}

}  // namespace qorin
