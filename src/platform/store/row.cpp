/*
 * Moves values between rows, matching fields by name where structures differ, and decides where
 * the values of a set's rows live. Taking resolves the matching once into positions, which take,
 * appendAll and extended then apply row by row. Each way of adding a row to a set asks memory()
 * first, so a growing set passes from the heap to its arena without moving the rows it already
 * has.
 */
#include "platform/store/row.h"

#include <algorithm>
#include <optional>

namespace qorin {

Values Row::values(const Names& fields) const {
  Values chosen;
  chosen.reserve(fields.size());
  for (const Name& field : fields) chosen.push_back((*this)[field]);
  return chosen;
}

void Row::set(const Assignments& values) {
  // Every value is fitted before one is stored, so a refusal leaves the row untouched. If a field
  // is named twice, the later value wins.
  std::vector<std::pair<int, Value>> fitted;
  fitted.reserve(values.size());
  for (const auto& [field, value] : values) {
    const int index = table_.indexOf(field);
    fitted.emplace_back(index, table_.fields()[index].fit(value));
  }
  for (auto& [index, value] : fitted) values_[index] = std::move(value);
}

void Row::take(const Row& other) { Taking(other.table(), table_).into(*this, other); }

Taking::Taking(const Table& from, const Table& to) : from_(from) {
  // Counts positions in the target, so it advances for unmatched fields too. From fields A, B to
  // B, C there is one step, from 1 to 0, and C keeps what it had.
  for (int at = 0; const Field& field : to.fields()) {
    const int source = from.find(field.name);
    const Field* taken = source < 0 ? nullptr : &from.fields()[source];
    // A value is copied as it stands only if the target is at least as wide with equal decimals:
    // width 8 into 10 is copied, 10 into 8 goes through fit.
    if (taken && taken->type == field.type)
      steps_.push_back({source, at, taken->width <= field.width && taken->decimals == field.decimals});
    ++at;
  }
}

// Works by position without looking at names, so both rows must have the structures that the steps
// were made for.
void Taking::into(Row& row, const Row& source) const {
  for (const Step& step : steps_) {
    const Value& value = source.values_[step.from];
    row.values_[step.to] = step.fits ? value : row.table_.fields()[step.to].fit(value);
  }
}

int compare(const Row& a, const Row& b, const Names& fields) {
  for (const Name& field : fields) {
    // The first field that differs decides; later ones are not looked at.
    if (const int order = a[field].compare(b[field])) return order;
  }
  return 0;
}

Decimal sum(std::span<const Row> rows, const Name& field) {
  Decimal total;
  for (const Row& row : rows) total += row.number(field);
  return total;
}

// The arena is not shared with the copy: rows are added one at a time and the copy makes its own
// arena if it grows far enough.
RowSet::RowSet(const RowSet& other) : table_(other.table_) {
  rows_.reserve(other.rows_.size());
  for (const Row& row : other.rows_) rows_.push_back(Row(row, memory()));
}

RowSet& RowSet::operator=(const RowSet& other) {
  // The copy is complete before it is moved in, so a failure while copying leaves this set as it
  // was.
  if (this != &other) *this = RowSet(other);
  return *this;
}

// Most sets are a row or a few, read by a look-up: their values take the heap, which spares each the making
// of an arena. A set that grows past them takes one.
constexpr std::size_t kRowsBeforeArena = 64;

const RowMemory<Value>& RowSet::memory() {
  // Tested before each new row: the first 64 take the heap and the 65th brings the arena. A table
  // without fields never gets one, as ofWidth(0) makes none.
  if (!memory_.hasArena() && rows_.size() >= kRowsBeforeArena)
    memory_ = RowMemory<Value>::ofWidth(table_.fields().size());
  return memory_;
}

void RowSet::clear() {
  rows_.clear();
  memory_ = {};
}

Row& RowSet::append(const Assignments& values) {
  Row row(table_, memory());
  // Set before the row joins, so a refused value leaves the set unchanged.
  row.set(values);
  return rows_.emplace_back(std::move(row));
}

Row& RowSet::append(Row row) {
  // Rebuilding the row on this set's memory keeps it from holding on to another set's arena. This
  // path keeps the row's id; a row taken by field name gets id 0.
  if (row.table().isSameAs(table_)) return rows_.emplace_back(Row(std::move(row), memory()));
  Row taken(table_, memory());
  taken.take(row);
  return rows_.emplace_back(std::move(taken));
}

void RowSet::insert(int index, Row row) {
  if (row.table().isSameAs(table_)) {
    rows_.insert(rows_.begin() + index, Row(std::move(row), memory()));
    return;
  }
  Row taken(table_, memory());
  taken.take(row);
  rows_.insert(rows_.begin() + index, std::move(taken));
}

void RowSet::appendAll(const RowSet& other) {
  std::optional<Taking> taking;
  for (const Row& row : other) {
    if (row.table().isSameAs(table_)) {
      rows_.push_back(Row(row, memory()));
      continue;
    }
    // Rows in one set may differ in structure, so the steps are worked out again only when the
    // structure changes from the last one taken.
    if (!taking || !taking->from().isSameAs(row.table())) taking.emplace(row.table(), table_);
    taking->into(rows_.emplace_back(Row(table_, memory())), row);
  }
}

void RowSet::sortBy(const Names& fields) {
  const auto sort = [&](const auto& precedes) {
    // A set already in order is left alone, sparing the sort.
    if (!std::ranges::is_sorted(rows_, precedes)) std::ranges::stable_sort(rows_, precedes);
  };
  // Rows of the set's own structure are compared by position, sparing a look-up of every name.
  if (std::ranges::all_of(rows_, [&](const Row& row) { return row.table().isSameAs(table_); })) {
    std::vector<int> at;
    for (const Name& field : fields) at.push_back(table_.indexOf(field));
    return sort([&](const Row& a, const Row& b) {
      for (const int i : at) {
        if (const int order = a.values()[i].compare(b.values()[i])) return order < 0;
      }
      return false;
    });
  }
  // With mixed structures a field may sit at different positions, so each row looks it up by name.
  sort([&](const Row& a, const Row& b) { return compare(a, b, fields) < 0; });
}

RowSet RowSet::filtered(const std::function<bool(const Row&)>& test) const {
  RowSet kept(table_);
  for (const Row& row : rows_) {
    if (test(row)) kept.rows_.push_back(Row(row, kept.memory()));
  }
  return kept;
}

RowSet RowSet::extended(const Fields& more, const std::function<void(Row&)>& fill) const {
  RowSet wider(table_.fields() + more);
  wider.rows_.reserve(rows_.size());
  // Worked out once for the set: a million rows each working it out again is most of the time.
  const Taking taking(table_, wider.table_);
  for (const Row& row : rows_) {
    // The new row has id 0 and already holds the old values when fill sees it, so fill can compute
    // from them.
    Row& added = wider.rows_.emplace_back(Row(wider.table_, wider.memory()));
    taking.into(added, row);
    fill(added);
  }
  return wider;
}

}  // namespace qorin
