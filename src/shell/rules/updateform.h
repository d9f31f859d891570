#pragma once

#include "platform/store/database.h"

namespace qorin {

/// Writes one table while no other workstation can. What was written lands at close().
class updateform {
 public:
  explicit updateform(Database& database) : database_(database) {}

  /// Waits a bounded time for the lock; refused, saying that the table is in use, after that.
  void open(const Name& table);
  /// Takes the fields that the other row has by name.
  void append(const Row& values);
  /// A text matches the fields that begin with it. A name that is no field deletes nothing.
  void deleteall(const Name& fieldName, const Value& value);
  void close();

 private:
  Database& database_;
  Name table_;
  std::optional<Transaction> lock_;
};

}  // namespace qorin
