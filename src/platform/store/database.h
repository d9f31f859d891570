#pragma once

#include <optional>

#include "platform/store/connection.h"
#include "platform/store/query.h"

namespace qorin {

/// The row is no longer as it was read.
class Conflict : public Refusal {
 public:
  Conflict() : Refusal("這筆資料已被其他工作站或其他視窗更改或刪除, 本次修改未存檔.") {}
};

using Catalog = std::vector<Table>;

/// A container of tables that several workstations share. Every write needs an open Transaction.
class Database {
 public:
  /// Opens a container that exists; a missing one is refused, never made.
  Database(const QString& path, Catalog catalog, const QString& shownAs = {});
  /// Opens it with the structure that it has, whichever release made it.
  explicit Database(const QString& path);
  /// The structure that one table of a container has; none when it is missing.
  static std::optional<Table> storedTable(const QString& path, const Name& table);
  /// Makes a new container with the catalog's tables, all empty.
  static void create(const QString& path, const Catalog& catalog);

  const Catalog& catalog() const;
  const Table& table(const Name& name) const;
  bool has(const Name& table) const;
  Connection& connection() { return connection_; }

  /// Every row of the table in key order, to be narrowed further.
  Query from(const Name& table) { return {*this, this->table(table)}; }
  /// The row with that key (the table's first tag).
  std::optional<Row> find(const Name& table, const Values& key);
  /// The same, or a blank row: for showing related fields.
  Row findOrBlank(const Name& table, const Values& key);
  /// The row as it is stored now; none when it is gone.
  std::optional<Row> reread(const Row& row);
  Row blank(const Name& table) const { return Row(this->table(table)); }

  /// Answers the row as stored, with its id.
  Row insert(Row row);
  Row insert(const Name& table, const Assignments& values) { return insert(Row(this->table(table), values)); }
  /// Rows of another structure are taken by field name.
  void insertAll(const Name& table, const RowSet& rows);
  /// Writes a row that was read in this transaction.
  void update(const Row& row);
  /// Writes an edit that began before this transaction; a Conflict when the row changed meanwhile.
  void update(const Row& asRead, const Row& edited);
  /// A Conflict when the row changed since it was read.
  void remove(const Row& asRead);
  void requireUnchanged(const Row& asRead);

  /// For set-wide work that a Query cannot say. Names come from the schema only and values are
  /// bound; amounts are in units of their last decimal. Answers the rows changed.
  int execute(const QString& sql, const Values& arguments = {});
  /// The statement's columns are read as these fields, by position.
  RowSet select(const Fields& fields, const QString& sql, const Values& arguments = {});

  /// Drops the table of that name, if there is one, and makes it anew with these rows' structure.
  void replaceTable(const RowSet& rows);
  /// Refuses a container that fails SQLite's own checks.
  void verify();
  /// A consistent copy, checked, while others go on working. An earlier one is replaced only by a whole one.
  /// Failures name the copy as `shownAs`, when it is given.
  /// `done` hears how far the copy has come, from 0 to 1.
  void copyTo(const QString& path, const QString& shownAs = {}, const std::function<void(double)>& done = {});

  /// Builds the table's indexes anew from its rows.
  void reindex(const Name& table);
  /// Rebuilds the container without its free space. It is whole at every moment, as before or as after.
  /// Needs no transaction and no statement open; `done` hears how far it has come, from 0 to 1.
  void compact(const std::function<void(double)>& done = {});

  bool inTransaction() const { return depth_ > 0; }
  /// Guards work, such as taking a running number, that is only right inside a transaction.
  void requireTransaction() const;

 private:
  friend class Transaction;
  void setQuietly(const std::string& setting);
  Connection connection_;
  Catalog catalog_;
  int depth_ = 0;
};

/// Rolls back unless committed. One inside another is a savepoint, so rules compose.
/// Never keep one open while a person is asked something.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& database_;
  bool outermost_;
  bool committed_ = false;
};

/// Finds rows of one table by key and remembers them: the join of a report or a batch job.
class Related {
 public:
  Related(Database& database, Name table) : database_(database), table_(std::move(table)) {}
  /// A blank row, whose id is 0, when the table has none with that key.
  const Row& operator()(const Values& key);

 private:
  Database& database_;
  Name table_;
  std::unordered_map<QString, Row> found_;
};

}  // namespace qorin
