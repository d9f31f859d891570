/*
 * Keeps one Transaction from open() to close(), so that the writes between them are committed
 * together.
 */
#include "shell/rules/updateform.h"

namespace qorin {

void updateform::open(const Name& table) {
  table_ = database_.table(table).name();
  lock_.emplace(database_);
}

void updateform::append(const Row& values) {
  Row row = database_.blank(table_);
  row.take(values);
  database_.insert(row);
}

void updateform::deleteall(const Name& fieldName, const Value& value) {
  if (!database_.table(table_).has(fieldName)) return;
  const field named(fieldName);
  // The text "12" removes 12, 120 and 1234; a value of another type must be equal.
  database_.from(table_)
      .where(value.is<QString>() ? named.startsWith(value.text()) : named == value)
      .remove();
}

void updateform::close() {
  // Throws std::bad_optional_access unless open() came first.
  lock_.value().commit();
  lock_.reset();
}

}  // namespace qorin
