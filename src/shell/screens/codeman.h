/*
 * Holds a list of grids and a pointer to the chosen one; closing is put to that grid's tidy, and
 * with none chosen nothing stands against it.
 */
#pragma once

#include "shell/screens/codegrid.h"

namespace qorin {

/// Keeps the code tables that `_code` lists.
class codeman : public Form {
 public:
  explicit codeman(Context& context);

 protected:
  void opened() override;
  bool mayClose() override { return !chosen_ || chosen_->tidy(); }
  void closed() override;

 private:
  void showTable(const std::optional<Row>& entry);
  void tableChosen();
  void listTables();
  void print();

  std::vector<CodeGrid*> tables_;
  CodeGrid* chosen_ = nullptr;
  QString tbname_;
};

}  // namespace qorin
