/*
 * Brings a database to a newer structure by filling whole folders and exchanging them for the live
 * ones. dbupg() applies a waiting release and then, where needed, the structure built into the
 * program. Both go through applyRelease(), which empties the structure, backs up the live folder,
 * carries the rows across, files the structure in databk and installs new data last. dbreindex()
 * runs the same backup and carry with the structure from databk. Upgrade's folder changes happen
 * under a Conversion, and progress phases and weights must be listed in the order of the work.
 */
#include "shell/rules/upgrade.h"

#include <QElapsedTimer>

#include "platform/files/file.h"
#include "schema/firstrows.h"
#include "schema/schema.h"
#include "shell/rules/folders.h"

namespace qorin {
namespace {

const QString kMain = "qorin";
constexpr int kRowsAtATime = 2'000;
constexpr int kFlushEveryMs = 250;

// What the steps of the jobs weigh on their one bar, in rows carried: copying this many bytes takes as long
// as carrying a row, a container's check after its carry a quarter of the carry, and giving a pack's free
// space back a little longer than rebuilding the indexes of all the tables.
constexpr double kBytesPerRow = 300;
constexpr double kCheckPerRow = 0.25;
constexpr double kCompactionPerRow = 1.3;

/// Every row of the container's tables.
double rowsIn(const QString& container) {
  Database database(container);
  double rows = 0;
  for (const Table& table : database.catalog()) rows += database.from(table.name()).count();
  return rows;
}

// Gives a weight in rows, not bytes, and counts the files directly in the folder only: 3,000,000
// bytes weigh as much as 10,000 rows.
double bytesIn(const QDir& folder) {
  double bytes = 0;
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) bytes += double(file.size());
  return bytes / kBytesPerRow;
}

/// Keeps the other workstations out, and says so in the program folder, while it lives.
class Conversion {
 public:
  // alone_ is declared before marker_, so NOLOGIN is written only once this workstation has been
  // granted sole use. On the way out the marker goes first, and alone_ is released after it.
  explicit Conversion(Workstation& station)
      : alone_(station.presence()), marker_(station.folder().filePath("NOLOGIN")) {
    writeFile(marker_, "NOLOGIN");
  }
  ~Conversion() { QFile::remove(marker_); }

 private:
  Presence::Alone alone_;
  QString marker_;
};

QStringList containersIn(const QDir& folder) {
  QStringList names = plainFiles(folder);
  names.removeIf([](const QString& name) { return !isContainer(name); });
  return names;
}

bool isText(const Field& field) { return field.type == FieldType::Text || field.type == FieldType::Memo; }

/// Appends a table's rows to its namesake, by field name and as values, in their stored order.
void carryRows(Database& source, Database& target, const Name& table, Progress& progress) {
  const Table& from = source.table(table);
  RowSet batch(target.table(table));
  // Column positions as (source, target), looked up once instead of for each row. A field that
  // only the target has is not set here, and one that only the source has is dropped.
  std::vector<std::pair<int, int>> shared;
  for (const Field& each : batch.table().fields()) {
    if (!from.has(each.name)) continue;
    const Field& old = from.field(each.name);
    // Text and memo may change into each other; any other change of type stops the conversion
    // before a row is written.
    if (old.type != each.type && !(isText(old) && isText(each))) {
      throw Refusal("資料表 " + table.text() + " 的欄位「" + each.name.text() + "」型態已改變，無法轉換.");
    }
    shared.emplace_back(from.indexOf(each.name), batch.table().indexOf(each.name));
  }
  const int rows = source.from(table).count();
  int carried = 0;
  QElapsedTimer sinceFlush;
  sinceFlush.start();
  source.from(table).orderBy({}).forEach([&](const Row& old) {
    Row& row = batch.append();
    try {
      for (const auto& [fromIndex, toIndex] : shared) row.setAt(toIndex, old.values()[fromIndex]);
    } catch (const Refusal& refusal) {
      throw Refusal("資料表 " + table.text() + " 無法轉換：" + refusal.message());
    }
    if (batch.size() < kRowsAtATime) return;
    target.insertAll(table, batch);
    // Reached only with a full batch, so rows is not zero. With 5,000 rows it reports 0.4 and 0.8,
    // and the last 1,000 are inserted after the loop.
    progress.part(double(carried += int(batch.size())) / rows);
    batch.clear();
    // Flushed as it is carried: a commit that flushed a million rows at once would hold the window still.
    if (!sinceFlush.hasExpired(kFlushEveryMs)) return;
    target.connection().flushWritten();
    sinceFlush.restart();
  });
  target.insertAll(table, batch);
  // Holds only if the target table was empty before, which dbszap() and replaceTable() see to for
  // their callers.
  if (target.from(table).count() != rows) throw Refusal("資料表 " + table.text() + " 轉換後筆數不符");
}

void replaceTables(const QString& shippedPath, const QString& livePath, Progress& progress) {
  Database shipped(shippedPath);
  Database live(livePath);
  Transaction transaction(live);
  for (const Table& table : shipped.catalog()) {
    // A table that is already live keeps its live structure but loses its rows to the shipped
    // ones; a table new to the live container comes with the shipped structure.
    live.replaceTable(RowSet(live.has(table.name()) ? live.table(table.name()) : table));
    carryRows(shipped, live, table.name(), progress);
  }
  transaction.commit();
}

}  // namespace

Upgrade::Upgrade(Workstation& station, QString datadir, Progress& progress)
    : station_(station), datadir_(std::move(datadir)), progress_(progress) {
  // With an empty name folder() would yield the root itself, such as database/, which holds the
  // folders of both databases.
  if (datadir_.isEmpty()) throw Refusal("請指定一個資料結構轉換之目錄名稱,如'Employee','Trade','MIS',..等");
}

QDir Upgrade::folder(const char* root) const {
  return {station_.folder().filePath(root + (u'/' + datadir_))};
}

void Upgrade::recover() {
  for (const char* root : {"database", "datastru", "datanew", "backup", "databk"}) {
    if (!isBeingReplaced(folder(root).path())) continue;
    // Made only when a replacement is pending, so a normal start does not ask for sole use.
    const Conversion conversion(station_);
    finishReplacing(folder(root).path());
  }
}

bool Upgrade::isFirstInstallation() const {
  // datastru and datanew do not count, since a release may lie ready before anything is installed.
  return std::ranges::none_of(
      std::array{"database", "databk", "backup"}, [this](const char* root) { return folder(root).exists(); });
}

void Upgrade::dbupg() {
  // Has to precede applyRelease(), because carryRows() refuses a field whose type differs between
  // the two structures.
  if (datadir_ == kMain) userupg();
  const bool isFirst = isFirstInstallation() && !folder("datanew").exists();
  if (!isFirst) applyRelease();
  // Judged after applyRelease(), so that a release just applied counts as the live version.
  const bool isBehind =
      QFileInfo::exists(station_.containerPath(datadir_)) &&
      versionOf(folder("database")) < schema::kStructureVersion;
  // Going on also serves a live database of the right version that lacks databk. The structure
  // laid out is then not newer, so nothing is converted and databk is merely filled.
  if (!isFirst && !isBehind && (folder("databk").exists() || !folder("database").exists())) return;
  layOutRelease();
  applyRelease();
}

void Upgrade::layOutRelease() {
  const Conversion conversion(station_);
  const bool isMain = datadir_ == kMain;
  const Catalog& catalog = isMain ? schema::mainTables() : schema::checkTables();
  const auto layOut = [&](const QDir& release) {
    Database::create(release.filePath(datadir_ + ".dbc"), catalog);
    writeFile(release.filePath("version.txt"), schema::kStructureVersion.toLatin1());
  };
  // A first installation has no live folder to convert, so a container with its first rows goes
  // into datanew, which putnewdata() then turns into the live folder.
  if (isFirstInstallation()) {
    replaceFolder(folder("datanew").path(), [&](const QDir& release) {
      layOut(release);
      Database database(release.filePath(datadir_ + ".dbc"), catalog);
      isMain ? schema::addFirstRows(database) : schema::addFirstCheckLayouts(database);
    });
  }
  // A structure already there is used as it is. Without exactly one container applyRelease() would
  // pass over it, so that is refused here.
  if (!folder("datastru").exists()) return replaceFolder(folder("datastru").path(), layOut);
  if (containersIn(folder("datastru")).size() != 1) {
    throw Refusal("目錄 " + QDir::toNativeSeparators(folder("datastru").path()) +
                  " 必須恰有一個資料庫檔，請移除該目錄後重新啟動.");
  }
}

void Upgrade::applyRelease() {
  const QDir release = folder("datastru");
  const QStringList containers = containersIn(release);
  if (containers.size() != 1 && !folder("datanew").exists()) return;
  const Conversion conversion(station_);
  if (containers.size() == 1) {
    const bool converts =
        folder("database").exists(containers.front()) && versionOf(release) > versionOf(folder("database"));
    // One phase for each step below, in the same order: emptying by the number of tables, then
    // backup, copy and carry. The carry includes its check, so 10,000 rows weigh 12,500.
    std::vector<double> phases{double(Database(release.filePath(containers.front())).catalog().size())};
    if (converts) {
      // The same test as in backupdb(); a backup that will be skipped must weigh nothing.
      phases.push_back(versionOf(release) > versionOf(folder("backup")) ? bytesIn(folder("database")) : 0);
      phases.push_back(bytesIn(release));
      phases.push_back(rowsIn(station_.containerPath(datadir_)) * (1 + kCheckPerRow));
    }
    progress_.setPhases(phases);
    // Before datatrans(), which copies this structure and fills it: rows left in it would spoil
    // the count in carryRows().
    dbszap(release.filePath(containers.front()));
    if (converts) {
      backupdb(release);
      datatrans(release, containers.front());
    }
    // After datatrans(), which still copies from datastru, since this moves the folder away.
    backupstru();
  }
  // Comes last, so that shipped rows land in the converted tables.
  putnewdata();
}

void Upgrade::dbreindex() {
  const Conversion conversion(station_);
  const QDir structure = folder("databk");
  const QStringList containers = containersIn(structure);
  // Equal versions pass, and then only the rows are carried anew; a structure older than the live
  // data is refused.
  if (containers.size() != 1 || versionOf(folder("database")) > versionOf(structure)) {
    throw Refusal("資料結構版本比現行資料庫版本舊, 無法重建索引");
  }
  // The backup, the structure's copy and the carry, each by its size.
  progress_.setPhases({versionOf(structure) > versionOf(folder("backup")) ? bytesIn(folder("database")) : 0,
                       bytesIn(structure), rowsIn(station_.containerPath(datadir_)) * (1 + kCheckPerRow)});
  // The containers must not be open while datatrans() exchanges their folder.
  station_.close();
  // Held back until the folders are settled and the databases open again. Should recover() itself
  // throw, its exception leaves at once and both databases stay closed.
  std::exception_ptr failure;
  try {
    backupdb(structure);
    datatrans(structure, containers.front());
  } catch (...) {
    failure = std::current_exception();
    recover();
  }
  station_.open();
  if (failure) std::rethrow_exception(failure);
}

void Upgrade::userupg() {
  Names rights;
  for (int right = 1; right <= schema::kStoredRights; ++right)
    rights.push_back(schema::numbered("sys", right));
  // These are the values of Access: a true flag becomes 1, Full, and a false one 0, None.
  retypeFlags(station_, "user", rights, 1, 0);
}

void Upgrade::backupdb(const QDir& release) {
  if (versionOf(release) <= versionOf(folder("backup"))) return;
  replaceFolder(
      folder("backup").path(), [this](const QDir& copy) { copydir(folder("database"), copy, progress_); });
}

void Upgrade::datatrans(const QDir& release, const QString& container) {
  replaceFolder(folder("database").path(), [&](const QDir& converted) {
    // The new folder begins as a copy of the empty structure, while the rows are still read from
    // the live folder.
    copydir(release, converted, progress_);
    for (const QString& leftover : converted.entryList({"*.BAK", "*.TBK"}, QDir::Files))
      eraseFile(converted.filePath(leftover));
    dbsmove(folder("database").filePath(container), converted.filePath(container));
  });
}

void Upgrade::dbsmove(const QString& srcdbs, const QString& tardbs) {
  if (!QFileInfo::exists(tardbs)) throw Refusal("目的資料庫(" + tardbs + ")未建立,無法搬移");
  Database source(srcdbs);
  Database target(tardbs);
  // An empty file opens as a container without tables, and would be converted into an empty book.
  if (source.catalog().empty() || target.catalog().empty()) {
    throw Refusal(
        "資料庫已損毀，無法轉換：\n" + QDir::toNativeSeparators(source.catalog().empty() ? srcdbs : tardbs));
  }
  // One weight for each grow() below, in that order. Tables of 99 and 0 rows weigh 100 and 1, and
  // the check 25.25; the added 1 keeps an empty table from weighing nothing.
  std::vector<double> weights;
  double rows = 0;
  for (const Table& table : target.catalog()) {
    weights.push_back(source.has(table.name()) ? 1 + source.from(table.name()).count() : 1);
    rows += weights.back();
  }
  weights.push_back(rows * kCheckPerRow);
  progress_.setWeights(weights);
  Transaction transaction(target);
  // Goes by the target's tables: one that only the source has is left behind, and a new one stays
  // empty.
  for (const Table& table : target.catalog()) {
    progress_.grow("轉入 <- " + QDir::toNativeSeparators(folder("database").filePath(table.name().text())));
    if (source.has(table.name())) carryRows(source, target, table.name(), progress_);
  }
  transaction.commit();
  progress_.grow("檢查: " + QDir::toNativeSeparators(tardbs));
  target.verify();
}

void Upgrade::dbszap(const QString& dbs) {
  if (!QFileInfo::exists(dbs)) throw Refusal("目的資料庫(" + dbs + ")未建立,無法刪除");
  Database structure(dbs);
  progress_.setMax(int(structure.catalog().size()));
  Transaction transaction(structure);
  for (const Table& table : structure.catalog()) {
    if (!structure.from(table.name()).exists()) continue;
    progress_.grow("清除 " + QFileInfo(dbs).fileName() + " : " + table.name().text());
    structure.from(table.name()).remove();
  }
  transaction.commit();
}

void Upgrade::backupstru() {
  // Frees the name for the move below. If the run stops in between, databk is missing but datastru
  // is still there for the next dbupg().
  deldir(folder("databk").path());
  makeFolder(station_.folder().filePath("databk"));
  replaceFile(folder("datastru").path(), folder("databk").path());
}

void Upgrade::putnewdata() {
  const QDir shipped = folder("datanew");
  const QDir live = folder("database");
  if (!shipped.exists()) return;
  if (!live.exists()) return replaceFile(shipped.path(), live.path());
  for (const QString& name : plainFiles(shipped)) {
    // A container on both sides is merged table by table, so live tables that were not shipped
    // survive. Any other file is copied under its own name.
    const bool merges = isContainer(name) && live.exists(name);
    merges ? replaceTables(shipped.filePath(name), live.filePath(name), progress_)
           : copyFile(shipped.filePath(name), live.filePath(name));
  }
  // Deleted only at the end, so an interrupted run repeats the whole step. That doubles no rows,
  // as replaceTables() empties each table before filling it.
  deldir(shipped.path());
}

void dbbackup(Workstation& station, Progress& progress) {
  const QDir release(station.folder().filePath("datastru"));
  const QDir live(station.folder().filePath("database"));
  const QString backup = station.folder().filePath("backup");
  if (versionOf(release) <= versionOf(backup)) return;
  replaceFolder(backup, [&](const QDir& copy) {
    // Reading the lock file would release this workstation's lock.
    for (const QString& name : plainFiles(live)) {
      if (!name.endsWith(".lck")) copyFile(live.filePath(name), copy.filePath(name));
    }
    for (const QString& name : live.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      copydir(live.filePath(name), copy.filePath(name), progress);
    // Stamped with the release's version, not the live one, so the next call for the same release
    // finds them equal and returns.
    copyFile(release.filePath("version.txt"), copy.filePath("version.txt"));
  });
}

void dbpack(Workstation& station, Progress& progress) {
  const Presence::Alone alone(station.presence());
  Database& database = station.database();
  // Each table by its rows; giving the free space back takes longer than all the tables together.
  std::vector<double> weights;
  double rows = 0;
  for (const Table& table : database.catalog()) {
    weights.push_back(1 + database.from(table.name()).count());
    rows += weights.back();
  }
  // Belongs to compact(), the last step: table weights that sum to 1,000 give it 1,300.
  weights.push_back(rows * kCompactionPerRow);
  progress.setWeights(weights);
  for (const Table& table : database.catalog()) {
    progress.grow("重整: " + kMain.toUpper() + ": " + table.name().text());
    database.reindex(table.name());
  }
  progress.grow("重整: " + kMain.toUpper());
  database.compact([&](double done) { progress.part(done); });
}

void retypeFlags(Workstation& station, const Name& table, const Names& fields, int ifTrue, int ifFalse) {
  if (!QFileInfo::exists(station.containerPath(kMain))) return;
  const auto old = Database::storedTable(station.containerPath(kMain), table);
  if (!old) return;
  Fields retyped = old->fields();
  Names flags;
  for (Field& each : retyped) {
    // A field converted earlier is no longer a flag, so a second run finds nothing and returns
    // before asking for sole use.
    if (each.type != FieldType::Flag || std::ranges::count(fields, each.name) == 0) continue;
    flags.push_back(each.name);
    each = N(each.name, 1);
  }
  if (flags.empty()) return;

  const Presence::Alone alone(station.presence());
  // Opened with the table as it is stored, so that the old values can still be read as flags.
  Database database(station.containerPath(kMain), {*old});
  Transaction transaction(database);
  RowSet rows(Table(table, retyped, old->tags()));
  for (const Row& stored : database.from(table).all()) {
    Row& row = rows.append(stored);
    for (const Name& name : flags) row.set(name, stored.flag(name) ? ifTrue : ifFalse);
  }
  database.replaceTable(rows);
  transaction.commit();
}

}  // namespace qorin
