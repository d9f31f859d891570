#pragma once

#include "shell/forms/grid.h"

namespace qorin {

/// Every field of a code table, each change stored at once. It is left only with its codes unique.
class CodeGrid : public Grid {
 public:
  CodeGrid(Form& form, const Name& table);

  const Name& table() const { return table_; }
  /// Reads the rows anew, staying at the same position.
  void reload();
  void append();
  void deleteCurrent();
  /// Deletes the rows without a code. False, after listing them, while codes occur twice.
  bool tidy();

 private:
  void store(const Row& before, Row& after);

  Name table_;
};

}  // namespace qorin
