/*
 * Carries fixed-width records to and from a drive and keeps the database in step with them.
 * sendMedia() renders the files, then in one transaction compares the rows with the stored ones,
 * takes a number, stamps the rows and publishes the files before it commits. copyfrom() brings a
 * file in by way of the work files on drive C, under the lock that copydisk() also takes.
 * RecordWriter fills single records and logs what a field cannot hold.
 */
#include "shell/rules/media.h"

#include <QProcess>
#include <QScopeGuard>

#include "platform/files/file.h"
#include "platform/files/fileset.h"
#include "platform/store/rowids.h"
#include "platform/store/turn.h"
#include "shell/rules/routines.h"

namespace qorin {
namespace {

const QString kBig5WorkFile = "c:\\qorinxx.txt";
const QString kMediaWorkFile = "c:\\qorinyy.txt";
const QString kConverterMarker = "c:\\qorinok";
/// Two copies of the program on one machine must not take each other's work files.
const QString kWorkFilesLock = "c:\\.qorin.lck";
constexpr int kBig5Code = 1;
constexpr int kAssociationCode = 2;
constexpr int kConverterPatienceMs = 60'000;

void eraseWorkFiles(const Drives& drives) {
  for (const QString& path : {kBig5WorkFile, kMediaWorkFile, kConverterMarker}) drives.erase(path);
}

/// Not flushed to the disk as other files are: it is read back at once, and of no use after a power cut.
void writeWorkFile(const Drives& drives, const QString& path, const QByteArray& bytes) {
  QFile file(drives.resolve(path));
  // flush() is part of the test because a full disk may show only when the buffered bytes are
  // written out.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
    throw Refusal("無法寫入 " + path + "\n請檢查磁碟是否就緒、是否防寫、空間是否足夠.");
}

/// The leading file of a set goes by way of the work files on drive C, which are erased afterwards.
QByteArray copydisk(const Drives& drives, const QByteArray& bytes) {
  const Turn turn(drives.resolve(kWorkFilesLock));
  eraseWorkFiles(drives);
  const QStringList workFiles = {drives.resolve(kBig5WorkFile), drives.resolve(kMediaWorkFile)};
  // Declared after the lock and so run before its release: the work files are removed before
  // another copy of the program gets its turn, also when a write below throws.
  const auto tidy = qScopeGuard([&] {
    for (const QString& path : workFiles) QFile::remove(path);
  });
  writeWorkFile(drives, kBig5WorkFile, bytes);
  writeWorkFile(drives, kMediaWorkFile, drives.read(kBig5WorkFile));
  return drives.read(kMediaWorkFile);
}

/// The ids of the stored rows behind the listed ones. Those that are gone, sent or changed are logged
/// instead.
std::vector<qint64> stillAsListed(Database& database, const MediaBatch& batch, logerror& errors) {
  const Table& table = database.table(batch.kind.table);
  const Name key = table.key().front();
  // Maps each stored column to its place among the listed columns, so the two tables may order
  // their fields differently. The listed rows must have every field of the stored table.
  std::vector<int> listedAt;
  for (const Field& each : table.fields()) listedAt.push_back(batch.rows.table().indexOf(each.name));
  const auto isSame = [&](const Row& stored, const Row& listed) {
    return std::ranges::equal(
        stored.values(), listedAt, {}, {}, [&](int at) -> const Value& { return listed.values()[at]; });
  };

  // Keyed by the key's text, so rows listed twice share one entry. Entries are erased as their
  // stored rows turn up; what remains at the end was not found unchanged.
  QHash<QString, const Row*> wanted;
  for (const Row& listed : batch.rows) wanted.insert(listed.text(key), &listed);
  // Needs at least one row, which sendMedia() has made sure of; the iterators are dereferenced
  // below.
  const auto [low, high] = std::ranges::minmax_element(
      batch.rows, [&](const Row& a, const Row& b) { return a[key].compare(b[key]) < 0; });
  std::vector<qint64> stored;
  // The range only narrows the read. With keys 3 and 9 listed, a stored row 5 is read as well and
  // then passed over because `wanted` lacks it.
  database.from(table.name())
      .where(field(key).between((*low)[key], (*high)[key]) && field("已存入磁片").isBlank())
      .forEach([&](const Row& row) {
        const auto listed = wanted.constFind(row.text(key));
        if (listed == wanted.cend() || !isSame(row, **listed)) return;
        wanted.erase(listed);
        stored.push_back(row.id());
      });
  if (std::ssize(stored) == batch.rows.size()) return stored;
  for (const Row& listed : batch.rows) {
    if (wanted.contains(listed.text(key)))
      errors.log(listed.text(key) + " 已在別處更改、刪除或存入磁片，請重新進入本作業");
  }
  // With keys 5, 5 and 7 listed, `wanted` holds two entries and at most two ids come back for
  // three rows. If both were found, nothing is left to name above, and this message tells why the
  // batch stops.
  if (wanted.isEmpty()) errors.log("挑選的資料中有重複的" + key.text());
  return stored;
}

void rundos(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(outsideProgram(program), arguments);
  // False both when the program did not start and when it outlasts the limit. One still running is
  // killed as `process` is destroyed.
  if (!process.waitForFinished(kConverterPatienceMs)) throw Refusal("無法執行轉碼程式 " + program);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    throw Refusal("公會碼轉換失敗\n" + QString::fromUtf8(process.readAllStandardError()).trimmed());
  }
}

}  // namespace

std::optional<QString> sendMedia(
    Workstation& station, const MediaBatch& batch, QChar drive, logerror& errors) {
  if (batch.rows.isEmpty()) throw std::logic_error("a diskette without rows");
  std::vector<QByteArray> contents;
  // Rendered before the transaction begins, so a failure here leaves the database untouched. The
  // batch must have at least one file, as front() is taken next.
  for (const MediaFile& file : batch.files) contents.push_back(fixedwidth::write(file.records));
  contents.front() = copydisk(station.drives(), contents.front());

  Database& database = station.database();
  Transaction transaction(database);
  const std::vector<qint64> stored = stillAsListed(database, batch, errors);
  // Nothing has been written to the database at this point; the caller finds the reasons in
  // `errors`.
  if (std::ssize(stored) != batch.rows.size()) return std::nullopt;
  QString number = logTransaction(database, batch.kind, station.now());
  Assignments stamps = batch.stamps;
  stamps.insert(stamps.end(), {{"已存入磁片", true}, {"交易號碼", number}});
  database.from(batch.kind.table).where(isAnyRow(stored)).update(stamps);
  // From here on copyfrom() reads files without the converter, until the setting is 2 again.
  setCfg(database, {{"媒體中文內碼", kBig5Code}});

  FileSet files(station.drives());
  for (size_t i = 0; i < contents.size(); ++i)
    files.stage(Drives::pathOn(drive, batch.files[i].name), contents[i]);
  // The order matters: a drive that fails does so while the stamps are still uncommitted, and
  // keep() is reached only when the commit has succeeded.
  files.publish();
  transaction.commit();
  files.keep();
  return number;
}

void copytodisk(Workstation& station, const QString& fileName, QChar drive) {
  FileSet files(station.drives());
  files.stage(Drives::pathOn(drive, fileName), readFile(station.folder().filePath(fileName)));
  files.publish();
  files.keep();
}

RowSet copyfrom(Workstation& station, const QString& path, const Table& layout,
                const fixedwidth::Skipped& skipped) {
  const Drives& drives = station.drives();
  const Turn turn(drives.resolve(kWorkFilesLock));
  // Done before the converter runs, so that output of an earlier run is not taken for its result.
  eraseWorkFiles(drives);
  if (!drives.exists(path)) throw Refusal("媒體檔案:" + path + "不存在");
  writeWorkFile(drives, kMediaWorkFile, drives.read(path));
  if (cfg(station.database()).integer("媒體中文內碼") == kAssociationCode) {
    rundos("CONVERT.com", {"/TCA", kMediaWorkFile, "/BIG5", kBig5WorkFile});
  } else {
    // Both branches leave the text in the same work file, which is the one read below.
    writeWorkFile(drives, kBig5WorkFile, drives.read(kMediaWorkFile));
  }
  return fixedwidth::read(layout, drives.read(kBig5WorkFile), skipped);
}

// A missing text is logged and the field stays as it was. The chain goes on, so one pass gathers
// the errors of the whole record.
RecordWriter& RecordWriter::put(
    const Name& field, const std::optional<QString>& text, const char* otherwise) {
  if (text) {
    record_.set(field, *text);
  } else {
    errors_.log(subject_ + field.text() + otherwise);
  }
  return *this;
}

RecordWriter& RecordWriter::text(const Name& field, const QString& text) {
  if (big5::hasControl(text) || !big5::firstMissing(text).isEmpty())
    return put(field, std::nullopt, "含有換行或無法使用的字元");
  record_.set(field, text);
  return *this;
}

RecordWriter& RecordWriter::amount(const Name& field, Decimal amount, int decimals) {
  // The width includes the decimals: 1234.5 in a field of 10 with 2 decimals has 8 places before
  // the implied point and becomes "0000123450".
  const int width = record_.table().field(field).width;
  return put(field, tonum(amount, width - decimals, decimals),
             amount.isNegative() ? "不可為負數" : "超過媒體檔的位數");
}

RecordWriter& RecordWriter::zeroFilled(const Name& field, const QString& text) {
  const auto filled = leadzero(text.trimmed(), record_.table().field(field).width);
  // The filled text still goes through text() for its check of the characters; only a text that is
  // too long is logged here.
  return filled ? this->text(field, *filled) : put(field, filled, "超過媒體檔的位數");
}

RecordWriter& RecordWriter::date(const Name& field, Date date) {
  // A date written "01130506" gives "1130506" in a field of 7 and "130506" in one of 6. No date
  // gives blanks.
  return text(field, todate(date).right(record_.table().field(field).width));
}

}  // namespace qorin
