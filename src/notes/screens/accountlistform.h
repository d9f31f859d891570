#pragma once

#include "notes/reports/lists.h"
#include "notes/screens/listform.h"

namespace qorin::notes {

/// The screen of the four lists that can be narrowed to one company account.
class AccountListForm : public ListForm {
 public:
  AccountListForm(Context& context, AccountList list);

 private:
  void chooseAccount();
  void print();

  AccountList list_;
};

}  // namespace qorin::notes
