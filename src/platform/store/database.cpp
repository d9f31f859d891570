#include "platform/store/database.h"

#include <sqlite3.h>

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryFile>

#include "platform/files/file.h"
#include "platform/store/owner.h"

namespace qorin {
namespace {

// Four megabytes of a container's usual pages: a short moment even on a file server.
constexpr int kPagesAtATime = 1'024;
// A compacted container is flushed as it comes back, so that no one flush at the end holds the window
// still: every sixteen megabytes, about a quarter of a second of writing.
constexpr int kStepsPerFlush = 4;
// Negative: in kibibytes.
constexpr int kCacheKib = -16'000;
// The copy aside needs room for the pages in use, and a little for the system.
constexpr qint64 kSpareBytes = 16 << 20;
constexpr auto kLookEvery = std::chrono::milliseconds(100);
constexpr int kInstructionsPerLook = 10'000;

// The declared type spells the field out, so a container describes its own structure.
std::string columnType(const Field& field) {
  const std::string width = std::to_string(field.width);
  switch (field.type) {
    case FieldType::Text: return "TEXT(" + width + ") NOT NULL DEFAULT '' COLLATE BIG5";
    case FieldType::Memo: return "MEMO_TEXT NOT NULL DEFAULT '' COLLATE BIG5";
    case FieldType::Number:
      return "INTEGER(" + width + "," + std::to_string(field.decimals) + ") NOT NULL DEFAULT 0";
    case FieldType::Date: return "DATE_TEXT NOT NULL DEFAULT ''";
    case FieldType::Time: return "TIME_TEXT NOT NULL DEFAULT ''";
    case FieldType::Flag: return "FLAG_INTEGER NOT NULL DEFAULT 0";
  }
  return {};
}

Field fieldOfColumn(const QString& name, const QString& type) {
  static const QRegularExpression sized(R"(^(TEXT|INTEGER)\((\d+)(?:,(\d+))?\)$)");
  if (const auto parts = sized.match(type); parts.hasMatch()) {
    const int width = parts.captured(2).toInt();
    return parts.captured(1) == "TEXT" ? C(name, width) : N(name, width, parts.captured(3).toInt());
  }
  for (const Field& field : {D(name), T(name), L(name), M(name)}) {
    if (columnType(field).starts_with(type.toStdString() + ' ')) return field;
  }
  throw Refusal("資料庫的欄位「" + name + "」型態不明：" + type);
}

Table describe(Database& database, const QString& name) {
  Fields fields;
  for (const Row& column :
       database.select({M("name"), M("type")}, "SELECT name, type FROM pragma_table_info(?)", {name})) {
    fields.push_back(fieldOfColumn(column.text("name"), column.text("type")));
  }
  std::vector<Tag> tags;
  const char* indexes =
      "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY rowid";
  for (const Row& index : database.select({M("name"), M("sql")}, indexes, {name})) {
    Tag& tag = tags.emplace_back(Tag{index.text("name").section(u'.', -1)});
    // A computed column has no name; the index is then read back as it was made.
    const char* columns = "SELECT coalesce(name, '') AS name FROM pragma_index_info(?)";
    for (const Row& column : database.select({M("name")}, columns, {index["name"]})) {
      if (column.text("name").isEmpty()) {
        const QString sql = index.text("sql");
        const qsizetype open = sql.indexOf(u'(') + 1;
        tag = Tag{tag.name, {}, sql.mid(open, sql.lastIndexOf(u')') - open)};
        break;
      }
      tag.fields.emplace_back(column.text("name"));
    }
  }
  return {name, fields, tags};
}

void createTable(Connection& connection, const Table& table) {
  Sql sql;
  sql << "CREATE TABLE " << table.name();
  const char* separator = " (";
  for (const Field& field : table.fields())
    sql << std::exchange(separator, ", ") << field.name << " " << columnType(field);
  connection.run(sql.text + ")");
  for (const Tag& tag : table.tags()) {
    Sql index;
    index << "CREATE INDEX " << Name(table.name().text() + "." + tag.name.text()) << " ON " << table.name();
    separator = " (";
    if (!tag.expression.isEmpty()) index << separator << tag.expression.toStdString();
    for (const Name& name : tag.fields) index << std::exchange(separator, ", ") << table.field(name).name;
    connection.run(index.text + ")");
  }
}

std::string insertSql(const Table& table) {
  Sql sql;
  sql << "INSERT INTO " << table.name();
  const char* separator = " (";
  for (const Field& field : table.fields()) sql << std::exchange(separator, ",") << field.name;
  sql << ") VALUES (?";
  for (size_t i = 1; i < table.fields().size(); ++i) sql << ",?";
  return sql.text + ")";
}

std::string updateSql(const Name& table, const Fields& fields) {
  Sql sql;
  sql << "UPDATE " << table;
  const char* separator = " SET ";
  for (const Field& field : fields) sql << std::exchange(separator, ",") << field.name << "=?";
  return sql.text + " WHERE rowid = ?";
}

void bindAll(Statement& statement, const Fields& fields, const Values& values) {
  for (size_t i = 0; i < fields.size(); ++i) statement.bind(values[i], fields[i].decimals);
}

// Copies every page in steps of a few, telling how far it has come after each, and answers SQLite's
// code: SQLITE_DONE when the copy is whole. The backup is finished on every way out.
int copyPages(sqlite3* to, sqlite3* from, const std::function<void(double)>& stepped) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return sqlite3_errcode(to);
  const auto finish = qScopeGuard([&] { sqlite3_backup_finish(backup); });
  int code = SQLITE_OK;
  while ((code = sqlite3_backup_step(backup, kPagesAtATime)) == SQLITE_OK) {
    const int pages = sqlite3_backup_pagecount(backup);
    stepped(pages > 0 ? double(pages - sqlite3_backup_remaining(backup)) / pages : 1.0);
  }
  return code;
}

int lookAt(void* look) {
  // Nothing may leave SQLite by an exception; a failed look stops the statement instead.
  try {
    (*static_cast<std::function<void()>*>(look))();
    return 0;
  } catch (...) {
    return 1;
  }
}

// What fails when the copy aside cannot be written, rather than the container read.
bool writesFailed(int code) {
  switch (code & 0xFF) {
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM: return true;
    default:
      return code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_FSYNC || code == SQLITE_IOERR_TRUNCATE ||
             code == SQLITE_IOERR_CLOSE;
  }
}

qint64 megabytes(qint64 bytes) { return (bytes + (1 << 20) - 1) >> 20; }

}  // namespace

Database::Database(const QString& path, Catalog catalog, const QString& shownAs)
    : connection_(path, OpenMode::Existing, shownAs), catalog_(std::move(catalog)) {
  // The folder may be a network share, where a write-ahead log is not safe.
  connection_.run("PRAGMA journal_mode = DELETE");
  connection_.run("PRAGMA synchronous = FULL");
  connection_.run("PRAGMA cache_size = " + std::to_string(kCacheKib));
}

Database::Database(const QString& path) : Database(path, {}) {
  const char* tables =
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*' ORDER BY rowid";
  for (const Row& table : select({M("name")}, tables))
    catalog_.push_back(describe(*this, table.text("name")));
}

std::optional<Table> Database::storedTable(const QString& path, const Name& table) {
  Database database(path, {});
  const Table described = describe(database, table.text());
  return described.fields().empty() ? std::nullopt : std::optional(described);
}

void Database::create(const QString& path, const Catalog& catalog) {
  Connection connection(path, OpenMode::Create);
  connection.run("BEGIN IMMEDIATE");
  for (const Table& table : catalog) createTable(connection, table);
  connection.run("COMMIT");
}

const Catalog& Database::catalog() const {
  // A job's thread may be replacing a table's structure.
  requireStore();
  return catalog_;
}

bool Database::has(const Name& table) const { return std::ranges::count(catalog(), table, &Table::name) > 0; }

const Table& Database::table(const Name& name) const {
  requireStore();
  const auto found = std::ranges::find(catalog_, name, &Table::name);
  if (found == catalog_.end()) throw std::logic_error("no table " + name.utf8());
  return *found;
}

std::optional<Row> Database::find(const Name& table, const Values& key) {
  return from(table).where(keyIs(this->table(table).key(), key)).first();
}

Row Database::findOrBlank(const Name& table, const Values& key) {
  return find(table, key).value_or(blank(table));
}

std::optional<Row> Database::reread(const Row& row) {
  return Query(*this, row.table()).where(isRow(row)).orderBy({}).first();
}

Row Database::insert(Row row) {
  requireTransaction();
  Statement statement(connection_, insertSql(row.table()));
  bindAll(statement, row.table().fields(), row.values());
  statement.run();
  row.id_ = sqlite3_last_insert_rowid(connection_.handle());
  return row;
}

void Database::insertAll(const Name& table, const RowSet& rows) {
  requireTransaction();
  const Table& target = this->table(table);
  Statement statement(connection_, insertSql(target));
  Row taken(target);
  std::optional<Taking> taking;
  for (const Row& row : rows) {
    const bool same = row.table().isSameAs(target);
    if (!same && !(taking && taking->from().isSameAs(row.table()))) taking.emplace(row.table(), target);
    if (!same) taking->into(taken, row);
    bindAll(statement, target.fields(), (same ? row : taken).values());
    statement.run();
  }
}

void Database::update(const Row& row) {
  requireTransaction();
  Statement statement(connection_, updateSql(row.table().name(), row.table().fields()));
  bindAll(statement, row.table().fields(), row.values());
  statement.bind(row.id());
  if (statement.run() != 1) throw Conflict();
}

void Database::update(const Row& asRead, const Row& edited) {
  requireUnchanged(asRead);
  if (edited != asRead) update(Row(edited.table(), asRead.id(), edited.values()));
}

void Database::remove(const Row& asRead) {
  requireUnchanged(asRead);
  Query(*this, asRead.table()).where(isRow(asRead)).remove();
}

void Database::requireUnchanged(const Row& asRead) {
  requireTransaction();
  if (reread(asRead) != asRead) throw Conflict();
}

int Database::execute(const QString& sql, const Values& arguments) {
  requireTransaction();
  return Statement(connection_, sql.toStdString(), arguments).run();
}

RowSet Database::select(const Fields& fields, const QString& sql, const Values& arguments) {
  RowSet rows(fields);
  Statement statement(connection_, sql.toStdString(), arguments);
  while (statement.step()) rows.append(statement.row(rows.table(), rows.memory()));
  return rows;
}

void Database::replaceTable(const RowSet& rows) {
  requireTransaction();
  const Table& structure = rows.table();
  connection_.run((Sql() << "DROP TABLE IF EXISTS " << structure.name()).text);
  createTable(connection_, structure);
  std::erase_if(catalog_, [&](const Table& table) { return table.name() == structure.name(); });
  catalog_.push_back(structure);
  insertAll(structure.name(), rows);
}

void Database::verify() {
  if (select({M("result")}, "PRAGMA integrity_check(1)").front().text("result") != "ok")
    connection_.fail(SQLITE_CORRUPT);
}

void Database::copyTo(const QString& path, const QString& shownAs, const std::function<void(double)>& done) {
  requireStore();
  // The unfinished copy is named as the copy itself: the user knows no other.
  const QString shown = shownAs.isEmpty() ? QDir::toNativeSeparators(path) : shownAs;
  const QString unfinished = path + ".tmp";
  const auto tidy = qScopeGuard([&] { QFile::remove(unfinished); });
  eraseFile(unfinished, shown);
  {
    Connection target(unfinished, OpenMode::Create, shown);
    target.run("PRAGMA journal_mode = OFF");
    // A few pages at a time; the read transaction keeps writers out throughout, as one step over all
    // pages would, so that the copy never starts over, and the copy is flushed as it grows.
    const bool reads = sqlite3_get_autocommit(connection_.handle());
    if (reads) connection_.run("BEGIN");
    const auto endReading = qScopeGuard([&] {
      if (reads) sqlite3_exec(connection_.handle(), "COMMIT", nullptr, nullptr, nullptr);
    });
    if (reads) connection_.run("SELECT count(*) FROM sqlite_master");
    const int code = copyPages(target.handle(), connection_.handle(), [&](double part) {
      target.flushWritten();
      if (done) done(part);
    });
    if (code != SQLITE_DONE) target.fail(code);
  }
  Database(unfinished, {}, shown).verify();
  // A journal left beside the earlier copy would be played back into this one.
  eraseFile(path + "-journal", shown);
  replaceFile(unfinished, path, shown);
}

void Database::setQuietly(const std::string& setting) {
  // For the end of a step that may be failing already, where a second failure has nowhere to go.
  whenOwnerLeaves([handle = connection_.handle(), setting] {
    sqlite3_exec(handle, setting.c_str(), nullptr, nullptr, nullptr);
  });
}

void Database::reindex(const Name& table) { connection_.run((Sql() << "REINDEX " << table).text); }

void Database::compact(const std::function<void(double)>& done) {
  requireStore();
  // SQLite's own compaction copies the result back in one step. Built aside on the local disk instead,
  // where it is quick even when the container lies on a file server, the result comes back a few pages
  // at a time, journaled as one transaction, so that a kill rolls it back.
  const QString temporary = QDir::toNativeSeparators(QDir::tempPath());
  const qint64 needed = [&] {
    Statement pages(
        connection_,
        "SELECT (SELECT page_count FROM pragma_page_count()) - "
        "(SELECT freelist_count FROM pragma_freelist_count()), "
        "(SELECT page_size FROM pragma_page_size())");
    pages.step();
    return pages.integer(0) * pages.integer(1);
  }();
  const QStorageInfo disk(QDir::tempPath());
  if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed + kSpareBytes) {
    throw Refusal(
        QString("暫存資料夾的磁碟空間不足，無法重整：\n%1\n需要 %2 MB，尚餘 %3 MB.")
            .arg(temporary)
            .arg(megabytes(needed + kSpareBytes))
            .arg(megabytes(disk.bytesAvailable())));
  }
  // Named by the process too, so that copies left by killed packs never use up the names that are tried.
  QTemporaryFile aside(
      QDir::temp().filePath(QString("qorin-%1-XXXXXX.pack").arg(QCoreApplication::applicationPid())));
  if (!aside.open()) throw Refusal("無法在暫存資料夾建立檔案，無法重整：\n" + temporary);
  aside.close();
  const QString path = aside.fileName();
  {
    // SQLite writes the copy aside with the container's own care for the disk. It need not outlive a
    // crash, and its flush at the end would be long.
    const std::string care = [&] {
      Statement setting(connection_, "PRAGMA synchronous");
      setting.step();
      return std::to_string(setting.integer(0));
    }();
    connection_.run("PRAGMA synchronous = OFF");
    const auto restore = qScopeGuard([&] { setQuietly("PRAGMA synchronous = " + care); });
    // SQLite tells nothing of how far it has come: the copy's size does, against the pages in use.
    const auto watch =
        qScopeGuard([&] { sqlite3_progress_handler(connection_.handle(), 0, nullptr, nullptr); });
    std::function<void()> look = [&, last = std::chrono::steady_clock::now()]() mutable {
      const auto now = std::chrono::steady_clock::now();
      if (!done || now - last < kLookEvery) return;
      last = now;
      done(needed > 0 ? 0.5 * std::min(1.0, double(QFileInfo(path).size()) / double(needed)) : 0.5);
    };
    sqlite3_progress_handler(connection_.handle(), kInstructionsPerLook, lookAt, &look);
    Statement vacuum(connection_, "VACUUM INTO ?", {path});
    const int code = sqlite3_step(vacuum.handle());
    if (code != SQLITE_DONE) {
      if (writesFailed(sqlite3_extended_errcode(connection_.handle())))
        throw Refusal("無法在暫存資料夾寫入資料庫的副本，無法重整：\n" + temporary);
      connection_.fail(code);
    }
  }

  Connection compacted(path, OpenMode::Existing);
  int steps = 0;
  const int code = copyPages(connection_.handle(), compacted.handle(), [&](double part) {
    if (++steps % kStepsPerFlush == 0) connection_.flushWritten();
    if (done) done(0.5 + 0.5 * part);
  });
  if (code != SQLITE_DONE) connection_.fail(code);
}

void Database::requireTransaction() const {
  requireStore();
  if (!inTransaction()) throw std::logic_error("a write outside a transaction");
  // After some failures SQLite has rolled back by itself; going on would commit half a job.
  if (sqlite3_get_autocommit(connection_.handle())) connection_.fail(SQLITE_IOERR);
}

Transaction::Transaction(Database& database) : database_(database), outermost_(!database.inTransaction()) {
  if (!outermost_) database_.requireTransaction();
  database_.connection_.run(outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT step");
  ++database_.depth_;
}

Transaction::~Transaction() {
  if (committed_) return;
  --database_.depth_;
  const char* undo = outermost_ ? "ROLLBACK" : "ROLLBACK TO step; RELEASE step";
  whenOwnerLeaves([handle = database_.connection_.handle(), undo] {
    sqlite3_exec(handle, undo, nullptr, nullptr, nullptr);
  });
}

void Transaction::commit() {
  database_.requireTransaction();
  database_.connection_.run(outermost_ ? "COMMIT" : "RELEASE step");
  --database_.depth_;
  committed_ = true;
}

const Row& Related::operator()(const Values& key) {
  QString joined;
  for (const Value& part : key) joined += part.printed() + u'\n';
  const auto known = found_.find(joined);
  if (known != found_.end()) return known->second;
  return found_.emplace(joined, database_.findOrBlank(table_, key)).first->second;
}

}  // namespace qorin
