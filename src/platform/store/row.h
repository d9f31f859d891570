#pragma once

#include <functional>
#include <span>

#include "platform/store/owner.h"
#include "platform/store/table.h"

namespace qorin {

using Assignments = std::vector<std::pair<Name, Value>>;

/// One row of a table or result set. Every value in it fits its field.
class Row {
 public:
  Row() : Row(Table()) {}
  explicit Row(Table table) : table_(std::move(table)), values_(table_.blanks()) {}
  Row(const Row& other) = default;
  Row(Row&&) noexcept = default;
  Row& operator=(const Row&) = default;
  Row& operator=(Row&&) noexcept = default;
  ~Row() = default;
  Row(Table table, const Assignments& values) : Row(std::move(table)) { set(values); }

  const Table& table() const { return table_; }
  /// Identifies a stored row within its table; 0 for a row that was not read from one.
  qint64 id() const { return id_; }

  const Value& operator[](const Name& field) const { return values_[table_.indexOf(field)]; }
  const Values& values() const { return values_; }
  Values values(const Names& fields) const;
  QString text(const Name& field) const { return (*this)[field].text(); }
  Decimal number(const Name& field) const { return (*this)[field].number(); }
  int integer(const Name& field) const { return number(field).toInt(); }
  Date date(const Name& field) const { return (*this)[field].date(); }
  bool flag(const Name& field) const { return (*this)[field].flag(); }
  bool isBlank(const Name& field) const { return (*this)[field].isBlank(); }
  QString printed(const Name& field) const { return table_.field(field).printed((*this)[field]); }

  void set(const Name& field, Value value) { setAt(table_.indexOf(field), std::move(value)); }
  void setAt(int index, Value value) { values_[index] = table_.fields()[index].fit(std::move(value)); }
  /// All or, when one is refused, none.
  void set(const Assignments& values);
  void clear(const Name& field) { set(field, table_.field(field).blank()); }
  /// Takes the values of the fields that have the same name and type in the other row.
  void take(const Row& other);

  /// Compares the values alone.
  bool operator==(const Row& other) const { return values_ == other.values_; }

 private:
  friend class Database;
  friend class RowSet;
  friend class Statement;
  friend class Taking;
  Row(Table table, qint64 id, Values values)
      : table_(std::move(table)), id_(id), values_(std::move(values)) {}
  // With the values where `memory` keeps them: a set's rows in the set's arena.
  Row(Table table, const RowMemory<Value>& memory)
      : table_(std::move(table)), values_(table_.blanks(), memory) {}
  Row(const Row& other, const RowMemory<Value>& memory)
      : table_(other.table_), id_(other.id_), values_(other.values_, memory) {}
  Row(Row&& other, const RowMemory<Value>& memory)
      : table_(std::move(other.table_)), id_(other.id_), values_(std::move(other.values_), memory) {}

  Table table_;
  qint64 id_ = 0;
  Values values_;
};

/// The fields that rows of one structure take from rows of another: those with the same name and type.
/// Worked out once, it serves a whole set of rows.
class Taking {
 public:
  Taking(const Table& from, const Table& to);
  const Table& from() const { return from_; }
  void into(Row& row, const Row& source) const;

 private:
  struct Step {
    int from;
    int to;
    bool fits;
  };
  Table from_;
  std::vector<Step> steps_;
};

int compare(const Row& a, const Row& b, const Names& fields);
Decimal sum(std::span<const Row> rows, const Name& field);

/// A result set or work table: rows of one structure, held in memory. The values of its rows, past its first
/// few, live in an arena of its own (`RowArena`), so that what they took goes back to the system when they
/// go; a row moved out keeps the arena while it lives, a row copied out stands alone.
class RowSet {
 public:
  RowSet() = default;
  explicit RowSet(Table table) : table_(std::move(table)) {}
  explicit RowSet(Fields fields) : table_({}, std::move(fields)) {}
  RowSet(const RowSet& other);
  RowSet(RowSet&&) noexcept = default;
  RowSet& operator=(const RowSet& other);
  RowSet& operator=(RowSet&&) noexcept = default;
  ~RowSet() = default;

  const Table& table() const { return table_; }
  int size() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  Row& operator[](int index) { return rows_.at(index); }
  const Row& operator[](int index) const { return rows_.at(index); }
  const Row& front() const { return (*this)[0]; }
  const Row& back() const { return (*this)[size() - 1]; }
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  /// The answers of the appends hold until the next change of the set.
  Row& append() { return rows_.emplace_back(Row(table_, memory())); }
  Row& append(const Assignments& values);
  /// A row of another structure is taken by field name.
  Row& append(Row row);
  void appendAll(const RowSet& other);
  void insert(int index, Row row);
  void remove(int index, int count = 1) { rows_.erase(rows_.begin() + index, rows_.begin() + index + count); }
  void removeIf(const std::function<bool(const Row&)>& test) { std::erase_if(rows_, test); }
  /// Lets the arena go with the rows, unless rows moved out still hold it.
  void clear();
  /// Where the values of the set's new rows are to live.
  const RowMemory<Value>& memory();

  /// Rows that tie keep their order.
  void sortBy(const Names& fields);
  RowSet filtered(const std::function<bool(const Row&)>& test) const;
  /// The same rows with further fields, which `fill` sets in each.
  RowSet extended(const Fields& more, const std::function<void(Row&)>& fill) const;
  Decimal sum(const Name& field) const { return qorin::sum(rows_, field); }

  bool operator==(const RowSet& other) const { return rows_ == other.rows_; }

 private:
  Table table_;
  RowMemory<Value> memory_;  ///< made once the set has grown past a few rows
  std::vector<Row> rows_;
};

/// An empty work table with the fields of a template.
inline RowSet newtemp(const Table& source) { return RowSet(source); }

}  // namespace qorin
