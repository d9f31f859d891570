/*
 * Fills a test office with the large book, closes its station and copies every file under the
 * station's folder into a target that must not exist yet.
 */
#include <QDirIterator>

#include "largebook.h"
#include "platform/files/file.h"
#include "support/office.h"

namespace qorin::bench {

int layOutLargeOffice(const QString& target) {
  if (target.isEmpty() || QDir(target).exists()) {
    qCritical("qorin_bench --large-office NEW-FOLDER");
    return 2;
  }
  test::Office office;
  fillLargeBook(office.db());
  office.change("cfg", {}, {{"手續費", 31}});
  // Copying starts only once the station is closed, so no file is read while the office still
  // works on it.
  office.station.close();
  const QDir source(office.station.folder());
  for (QDirIterator file(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
       file.hasNext();) {
    const QString path = file.next();
    const QString copy = QDir(target).filePath(source.relativeFilePath(path));
    makeFolder(QFileInfo(copy).path());
    writeFile(copy, readFile(path));
  }
  return 0;
}

}  // namespace qorin::bench
