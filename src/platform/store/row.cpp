#include "platform/store/row.h"

#include <algorithm>

namespace qorin {

Values Row::values(const Names& fields) const {
  Values chosen;
  chosen.reserve(fields.size());
  for (const Name& field : fields) chosen.push_back((*this)[field]);
  return chosen;
}

void Row::set(const Assignments& values) {
  std::vector<std::pair<int, Value>> fitted;
  fitted.reserve(values.size());
  for (const auto& [field, value] : values) {
    const int index = table_.indexOf(field);
    fitted.emplace_back(index, table_.fields()[index].fit(value));
  }
  for (auto& [index, value] : fitted) values_[index] = std::move(value);
}

void Row::take(const Row& other) {
  for (size_t i = 0; i < values_.size(); ++i) {
    const Field& field = table_.fields()[i];
    const int at = other.table_.find(field.name);
    if (at < 0) continue;
    const Field& source = other.table_.fields()[at];
    if (source.type != field.type) continue;
    const bool fits = source.width <= field.width && source.decimals == field.decimals;
    values_[i] = fits ? other.values_[at] : field.fit(other.values_[at]);
  }
}

int compare(const Row& a, const Row& b, const Names& fields) {
  for (const Name& field : fields) {
    if (const int order = a[field].compare(b[field])) return order;
  }
  return 0;
}

Decimal sum(std::span<const Row> rows, const Name& field) {
  Decimal total;
  for (const Row& row : rows) total += row.number(field);
  return total;
}

Row& RowSet::append(Row row) {
  if (row.table().isSameAs(table_)) return rows_.emplace_back(std::move(row));
  Row taken(table_);
  taken.take(row);
  return rows_.emplace_back(std::move(taken));
}

void RowSet::appendAll(const RowSet& other) {
  for (const Row& row : other) append(row);
}

void RowSet::sortBy(const Names& fields) {
  const auto sort = [&](const auto& precedes) {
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
  sort([&](const Row& a, const Row& b) { return compare(a, b, fields) < 0; });
}

RowSet RowSet::filtered(const std::function<bool(const Row&)>& test) const {
  RowSet kept(table_);
  std::ranges::copy_if(rows_, std::back_inserter(kept.rows_), test);
  return kept;
}

RowSet RowSet::extended(const Fields& more, const std::function<void(Row&)>& fill) const {
  RowSet wider(table_.fields() + more);
  wider.rows_.reserve(rows_.size());
  for (const Row& row : rows_) fill(wider.append(row));
  return wider;
}

}  // namespace qorin
