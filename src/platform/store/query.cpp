/*
 * Builds SQL text and its argument list side by side, then runs them only when a result is asked
 * for. Narrowing calls copy the query and change one member, so a shared base query stays as it
 * was. Row reads go through selection, which fixes the order, while the aggregates, exists and
 * remove share only writeSource. Placeholders are positional, so arguments must be appended in the
 * order their marks appear in the text. The query holds a bare pointer to its database, which must
 * outlive it.
 */
#include "platform/store/query.h"

#include "platform/store/database.h"

namespace qorin {
namespace {

constexpr int kWidestNumber = 19;

std::optional<Row> onlyRow(const RowSet& rows) {
  return rows.isEmpty() ? std::nullopt : std::optional(rows.front());
}

}  // namespace

// Starts out reading all the table's fields in the order of its key.
Query::Query(Database& database, Table table)
    : database_(&database), table_(std::move(table)), result_(table_), order_(table_.key()) {}

Query Query::where(const Condition& condition) const {
  Query narrowed = *this;
  // Adds to the conditions already set, whereas orderBy replaces the earlier order.
  narrowed.condition_ = condition_ && condition;
  return narrowed;
}

Query Query::orderBy(Names fields) const {
  Query ordered = *this;
  ordered.order_ = std::move(fields);
  return ordered;
}

Query Query::only(const Names& fields) const {
  Query narrowed = *this;
  // Only result_ shrinks; table_ stays whole, so conditions and order may still use fields that
  // are not read.
  narrowed.result_ = Table({}, table_.only(fields));
  return narrowed;
}

Sql& Query::writeSource(Sql& sql) const {
  condition_.write(table_, sql << " FROM " << table_.name() << " WHERE ");
  return sql;
}

// Ends the order with rowid, so that no two rows tie and a window can resume exactly after a given
// row. For order A, B going forward, the text gains "AND (A,B,rowid) > (?,?,?)" and "ORDER BY
// A,B,rowid"; backward turns the comparison round and makes each term DESC. The row in beyond must
// therefore carry every order field and its stored id.
Sql Query::selection(Direction direction, const Row* beyond) const {
  const bool forward = direction == Direction::Forward;
  Sql sql;
  sql << "SELECT ";
  for (const Field& field : result_.fields()) sql << field.name << ",";
  writeSource(sql << "rowid");
  if (beyond) {
    sql << " AND (";
    for (const Name& name : order_) sql << name << ",";
    sql << (forward ? "rowid) > (" : "rowid) < (");
    for (const Name& name : order_) sql.bind(table_.field(name), (*beyond)[name]) << ",";
    sql << "?)";
    sql.arguments.emplace_back(beyond->id());
  }
  sql << " ORDER BY ";
  for (const Name& name : order_) sql << table_.field(name).name << (forward ? "," : " DESC,");
  sql << (forward ? "rowid" : "rowid DESC");
  return sql;
}

RowSet Query::window(Direction direction, const Row* beyond, int count) const {
  Sql sql = selection(direction, beyond);
  // LIMIT has the last mark in the text, so its argument goes in last.
  sql.arguments.emplace_back(count);
  Statement statement(database_->connection(), sql.text + " LIMIT ?", sql.arguments);
  RowSet rows(result_);
  while (statement.step()) rows.append(statement.row(result_, rows.memory()));
  // A backward read meets the nearest rows first: of rows 1 to 5, tail(2) reads 5, 4 and answers
  // 4, 5.
  if (direction == Direction::Backward) std::ranges::reverse(rows);
  return rows;
}

// SQLite takes a negative LIMIT as no limit.
RowSet Query::all() const { return head(-1); }
std::optional<Row> Query::first() const { return onlyRow(head(1)); }
std::optional<Row> Query::last() const { return onlyRow(tail(1)); }
RowSet Query::head(int count) const { return window(Direction::Forward, nullptr, count); }
RowSet Query::tail(int count) const { return window(Direction::Backward, nullptr, count); }
RowSet Query::after(const Row& row, int count) const { return window(Direction::Forward, &row, count); }
RowSet Query::before(const Row& row, int count) const { return window(Direction::Backward, &row, count); }

// The statement stays open while visit runs, and each row is dropped once visited.
void Query::forEach(const std::function<void(const Row&)>& visit) const {
  const Sql sql = selection(Direction::Forward, nullptr);
  Statement statement(database_->connection(), sql.text, sql.arguments);
  while (statement.step()) visit(statement.row(result_));
}

bool Query::exists() const {
  Sql sql;
  writeSource(sql << "SELECT 1") << " LIMIT 1";
  return Statement(database_->connection(), sql.text, sql.arguments).step();
}

Value Query::aggregate(const char* function, const Field& field) const {
  Sql sql;
  writeSource(sql << "SELECT " << function << "(" << field.name << ")");
  Statement statement(database_->connection(), sql.text, sql.arguments);
  // An aggregate without GROUP BY yields one row even when nothing matches, so the answer of step
  // needs no check.
  statement.step();
  return statement.value(0, field);
}

int Query::count() const { return aggregate("count", N("rowid", kWidestNumber)).number().toInt(); }
Value Query::max(const Name& field) const { return aggregate("max", table_.field(field)); }
Decimal Query::sum(const Name& field) const { return aggregate("sum", table_.field(field)).number(); }

// The fields must line up with the selected columns: groups first, then one sum for each amount.
// At least one group is needed, or GROUP BY would have no term.
RowSet Query::totals(const Names& groups, const Names& amounts) const {
  Fields fields = table_.only(groups);
  Sql list;
  for (const Name& name : groups) list << (list.text.empty() ? "" : ",") << name;
  Sql sql;
  sql << "SELECT " << list.text;
  for (const Name& name : amounts) {
    // A sum can outgrow the field it adds up, so it gets the widest width but keeps the field's
    // decimals.
    fields.push_back(N(name, kWidestNumber, table_.field(name).decimals));
    sql << ",sum(" << name << ")";
  }
  writeSource(sql) << " GROUP BY " << list.text << " ORDER BY " << list.text;
  return database_->select(fields, QString::fromStdString(sql.text), sql.arguments);
}

int Query::update(const Assignments& values) const {
  database_->requireTransaction();
  Sql sql;
  sql << "UPDATE " << table_.name();
  // The first pass takes " SET " and later ones a comma, giving " SET A=?,B=?" for two
  // assignments.
  const char* separator = " SET ";
  for (const auto& [name, value] : values) {
    const Field& field = table_.field(name);
    (sql << std::exchange(separator, ",") << name << "=").bind(field, field.fit(value));
  }
  condition_.write(table_, sql << " WHERE ");
  return Statement(database_->connection(), sql.text, sql.arguments).run();
}

int Query::remove() const {
  database_->requireTransaction();
  Sql sql;
  writeSource(sql << "DELETE");
  return Statement(database_->connection(), sql.text, sql.arguments).run();
}

Condition isRow(const Row& row) {
  // The id is captured by value, so the condition may outlive the row.
  return Condition([id = row.id()](const Table&, Sql& sql) {
    sql << "rowid = ?";
    sql.arguments.emplace_back(id);
  });
}

}  // namespace qorin
