#include "app/rules/startup.h"

#include "shell/rules/install.h"

namespace qorin {

void prepareData(Workstation& station, Progress&) {
  install(station);
  station.open();
  station.osystem.start(station.database());
}

}  // namespace qorin
