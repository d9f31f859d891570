#pragma once

#include <optional>

#include "platform/store/condition.h"
#include "platform/store/row.h"

namespace qorin {

class Database;

/// Some rows of one stored table, in an order. A value: narrowing it gives a new one, and nothing
/// is read until it is asked. Rows that tie in the order follow in the order they were stored.
class Query {
 public:
  Query(Database& database, Table table);

  Query where(const Condition& condition) const;
  Query orderBy(Names fields) const;
  /// Reads only these fields; such rows cannot be written back.
  Query only(const Names& fields) const;

  const Table& table() const { return table_; }
  const Names& order() const { return order_; }

  RowSet all() const;
  /// Without holding all rows at once. The visitor must not wait for a person.
  void forEach(const std::function<void(const Row&)>& visit) const;
  std::optional<Row> first() const;
  std::optional<Row> last() const;

  /// Windows of at most `count` rows, each in the query's order, found by key.
  RowSet head(int count) const;
  RowSet tail(int count) const;
  RowSet after(const Row& row, int count) const;
  RowSet before(const Row& row, int count) const;

  bool exists() const;
  int count() const;
  /// The field's blank when there is no row.
  Value max(const Name& field) const;
  Decimal sum(const Name& field) const;
  /// One row for each distinct combination of `groups`, in their order, with the sums of `amounts`.
  RowSet totals(const Names& groups, const Names& amounts = {}) const;

  /// Both answer how many rows they met.
  int update(const Assignments& values) const;
  int remove() const;

 private:
  enum class Direction { Forward, Backward };
  Sql selection(Direction direction, const Row* beyond) const;
  RowSet window(Direction direction, const Row* beyond, int count) const;
  Sql& writeSource(Sql& sql) const;
  Value aggregate(const char* function, const Field& field) const;

  Database* database_;
  Table table_;
  Table result_;
  Condition condition_;
  Names order_;
};

/// Passes that stored row alone.
Condition isRow(const Row& row);

}  // namespace qorin
