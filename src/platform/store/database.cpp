#include "platform/store/database.h"

#include <sqlite3.h>

namespace qorin {
namespace {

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

}  // namespace

Database::Database(const QString& path, Catalog catalog)
    : connection_(path, OpenMode::Existing), catalog_(std::move(catalog)) {
  // The folder may be a network share, where a write-ahead log is not safe.
  connection_.run("PRAGMA journal_mode = DELETE");
  connection_.run("PRAGMA synchronous = FULL");
  connection_.run("PRAGMA cache_size = -16000");
}

void Database::create(const QString& path, const Catalog& catalog) {
  Connection connection(path, OpenMode::Create);
  connection.run("BEGIN IMMEDIATE");
  for (const Table& table : catalog) createTable(connection, table);
  connection.run("COMMIT");
}

const Table& Database::table(const Name& name) const {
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
  for (const Row& row : rows) {
    const bool same = row.table().isSameAs(target);
    if (!same) taken.take(row);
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

void Database::updateAll(const RowSet& rows, const Assignments& values) {
  requireTransaction();
  Fields fields;
  Values fitted;
  for (const auto& [name, value] : values) {
    fields.push_back(rows.table().field(name));
    fitted.push_back(fields.back().fit(value));
  }
  Statement statement(connection_, updateSql(rows.table().name(), fields));
  for (const Row& row : rows) {
    bindAll(statement, fields, fitted);
    statement.bind(row.id());
    if (statement.run() != 1) throw Conflict();
  }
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
  while (statement.step()) rows.append(statement.row(rows.table()));
  return rows;
}

void Database::requireTransaction() const {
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
  sqlite3_exec(database_.connection_.handle(), undo, nullptr, nullptr, nullptr);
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
