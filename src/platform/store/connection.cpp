/*
 * Opens an SQLite database, runs statements on it and turns SQLite's error codes into exceptions.
 * A Statement takes its prepared handle out of the connection's cache or prepares a new one, binds
 * its arguments, is stepped through its rows and puts the handle back when destroyed. A Statement
 * therefore refers to its Connection throughout and must not outlive it. Values are stored as
 * integers or texts, and value() reverses what bind() does with the help of the field's type.
 */
#include "platform/store/connection.h"

#include <sqlite3.h>

#include <QDir>

#include "platform/store/owner.h"
#include "platform/values/big5.h"

namespace qorin {
namespace {

constexpr int kPatienceMs = 10'000;
// Texts of SQL that differ in their wording each take a place in the cache, so it needs a bound.
constexpr size_t kMostPrepared = 256;

int collateBig5(void*, int sizeA, const void* a, int sizeB, const void* b) {
  return big5::compareUtf8(
      {static_cast<const char*>(a), size_t(sizeA)}, {static_cast<const char*>(b), size_t(sizeB)});
}

QString storedText(const Value& value) {
  // Whatever is neither a text nor a date is taken for a time here; bind() has dealt with numbers
  // and flags before.
  if (value.is<QString>()) return value.text();
  if (value.is<Date>()) return value.date().iso();
  return value.time().toString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace

Connection::Connection(const QString& path, OpenMode mode, const QString& shownAs)
    : path_(path), shownAs_(shownAs) {
  requireStore();
  // SQLite's tally of its own memory takes a lock at every allocation, and nothing here reads it. It can
  // only be turned off before the library's first use.
  [[maybe_unused]] static const int untallied = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  // With NOMUTEX SQLite does not lock the connection itself, so two threads must not use it at the
  // same time.
  const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(qUtf8Printable(path), &handle_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails. It is closed here because the
    // destructor does not run for a constructor that throws.
    sqlite3_close(handle_);
    handle_ = nullptr;
    fail(SQLITE_CANTOPEN);
  }
  big5::has(u'一');  // A missing converter must fail here, not inside SQLite's sort.
  // Collations belong to one connection, so each has to register its own before a statement names
  // BIG5.
  sqlite3_create_collation(handle_, "BIG5", SQLITE_UTF8, nullptr, collateBig5);
  // Otherwise a missing column's quoted name would be read as a text.
  sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  setPatience(kPatienceMs);
}

Connection::~Connection() {
  // The handles are copied out because the task may run when this object is gone.
  std::vector<sqlite3_stmt*> statements;
  for (const auto& [sql, statement] : prepared_) statements.push_back(statement);
  whenOwnerLeaves([handle = handle_, statements = std::move(statements)] {
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    // Closed once the last statement is, whichever ends first.
    sqlite3_close_v2(handle);
  });
}

void Connection::setPatience(int milliseconds) {
  requireStore();
  sqlite3_busy_timeout(handle_, milliseconds);
}

void Connection::run(const std::string& sql) {
  Statement statement(*this, sql);
  while (statement.step()) continue;
}

void Connection::flushWritten() {
  requireStore();
  sqlite3_file* file = nullptr;
  sqlite3_file_control(handle_, "main", SQLITE_FCNTL_FILE_POINTER, &file);
  // Without methods the file is not open, and there is nothing to flush.
  if (!file || !file->pMethods) return;
  if (const int code = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL)) fail(code);
}

void Connection::fail(int code) const {
  const QString file = shownAs_.isEmpty() ? QDir::toNativeSeparators(path_) : shownAs_;
  // The low byte is the primary code: SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR. Every
  // branch throws, and callers rely on not getting control back.
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw Busy();
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw Refusal("資料庫已損毀，請由備份還原：\n" + file);
    case SQLITE_READONLY:
    case SQLITE_PERM: throw Refusal("資料庫是唯讀的，無法寫入：\n" + file);
    case SQLITE_FULL: throw Refusal("磁碟空間不足，資料未寫入：\n" + file);
    case SQLITE_CANTOPEN: throw Refusal("無法開啟資料庫：\n" + file);
    case SQLITE_IOERR: throw Refusal("讀寫資料庫失敗，請檢查磁碟或網路：\n" + file);
    default: throw Refusal("資料庫發生錯誤 (" + QString(sqlite3_errmsg(handle_)) + "):\n" + file);
  }
}

// A statement in use is out of the cache, so the same text can run again inside a loop over it.
Statement::Statement(Connection& connection, std::string sql, const Values& arguments)
    : connection_(connection), sql_(std::move(sql)) {
  requireStore();
  // The handle leaves the cache here, so until the destructor returns it this object alone owns
  // it.
  if (auto cached = connection_.prepared_.extract(sql_)) {
    handle_ = cached.mapped();
  } else if (const int code = sqlite3_prepare_v2(connection_.handle_, sql_.c_str(), -1, &handle_, nullptr)) {
    connection_.fail(code);
  }
  try {
    for (const Value& argument : arguments) bind(argument);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the handle would otherwise be
    // lost.
    sqlite3_finalize(handle_);
    throw;
  }
}

Statement::~Statement() {
  if (!mayUseStore()) {
    // Refused at its start, it could not have begun on this thread: let go of it once the job has ended.
    whenOwnerLeaves([handle = handle_] { sqlite3_finalize(handle); });
    return;
  }
  // A statement left in the middle of its rows would keep its read transaction open while it lies
  // in the cache.
  sqlite3_reset(handle_);
  // The texts bound in place go with this use.
  sqlite3_clear_bindings(handle_);
  auto& prepared = connection_.prepared_;
  // Makes room by dropping whichever statement comes first in the cache, regardless of how often
  // it is used.
  if (prepared.size() >= kMostPrepared) sqlite3_finalize(prepared.extract(prepared.begin()).mapped());
  // When the same SQL ran inside a loop over itself, the inner statement is already back in the
  // cache and this second handle is finalized.
  if (!prepared.emplace(std::move(sql_), handle_).second) sqlite3_finalize(handle_);
}

void Statement::bind(const Value& value, int decimals) {
  int code = SQLITE_OK;
  if (value.is<Decimal>()) {
    code = sqlite3_bind_int64(handle_, ++bound_, value.number().units(decimals));
  } else if (value.is<bool>()) {
    code = sqlite3_bind_int(handle_, ++bound_, value.flag());
  } else {
    // Slots count from 0 and SQLite's parameters from 1, hence the increment only in the call
    // below. SQLITE_STATIC makes SQLite read the bytes in place, so texts_ has to keep them until
    // the parameter is bound again or cleared.
    if (int(texts_.size()) <= bound_) texts_.resize(bound_ + 1);
    const QByteArray& text = texts_[bound_] = storedText(value).toUtf8();
    code = sqlite3_bind_text(handle_, ++bound_, text.constData(), int(text.size()), SQLITE_STATIC);
  }
  if (code != SQLITE_OK) connection_.fail(code);
}

bool Statement::step() {
  requireStore();
  paceStatement();
  const int code = sqlite3_step(handle_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) connection_.fail(code);
  return code == SQLITE_ROW;
}

int Statement::run() {
  step();
  sqlite3_reset(handle_);
  // The next bind() starts again at the first parameter, so one Statement can be run for many
  // rows. Reset keeps the old bindings, so a parameter not bound again holds its last value.
  bound_ = 0;
  // SQLite counts the last INSERT, UPDATE or DELETE of the connection; after any other statement
  // the number is an earlier one's.
  return sqlite3_changes(connection_.handle_);
}

qint64 Statement::integer(int column) const { return sqlite3_column_int64(handle_, column); }

Value Statement::value(int column, const Field& field) const {
  // Units become a number again by the field's decimals: 1250 with 2 decimals is 12.50.
  if (field.type == FieldType::Number) return Decimal::fromUnits(integer(column), field.decimals);
  if (field.type == FieldType::Flag) return integer(column) != 0;
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
  // Asked for after the text, since fetching the text may convert the column and change its size.
  const int size = sqlite3_column_bytes(handle_, column);
  // NULL and an empty text both come back as the field's blank value.
  if (size == 0) return field.blank();
  QString text = QString::fromUtf8(bytes, size);
  if (field.type == FieldType::Date) return Date::fromIso(text);
  if (field.type == FieldType::Time) return QDateTime::fromString(text, Qt::ISODate);
  return text;
}

Row Statement::row(const Table& table, const RowMemory<Value>& memory) const {
  Values values(memory);
  values.reserve(table.fields().size());
  int column = 0;
  for (const Field& field : table.fields()) values.push_back(value(column++, field));
  // Columns are read by position, so the query must select the table's fields in their order. One
  // further column, if there is one, is read as the row's integer; without it that is 0.
  return {table, column < sqlite3_column_count(handle_) ? integer(column) : 0, std::move(values)};
}

}  // namespace qorin
