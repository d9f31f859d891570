#pragma once

#include "notes/screens/noteform.h"

namespace qorin::billing {

/// Issues or edits the check that settles a line of a payable bill. Check, book, line and sums are
/// written together; exec() answers whether the line was.
class f2帳單付票 : public notes::IssuedNoteForm {
 public:
  f2帳單付票(Context& context, Row bill, Row line);

 protected:
  void opened() override;
  void duringsave() override;
  bool mayClose() override;

 private:
  Row bill_;
  Row line_;
};

}  // namespace qorin::billing
