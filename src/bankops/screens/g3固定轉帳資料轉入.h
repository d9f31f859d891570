#pragma once

#include "shell/forms/form.h"

namespace qorin::bankops {

/// Makes transfers of the chosen templates. exec() answers whether the user went through with it.
class g3固定轉帳資料轉入 : public Form {
 public:
  explicit g3固定轉帳資料轉入(Context& context);

 private:
  /// The list, and beside it the tick that empties it and stands for all its entries.
  std::vector<Item> oneOrAll(const Item& list, const char* tick);
  void generate();
};

}  // namespace qorin::bankops
