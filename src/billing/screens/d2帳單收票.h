#pragma once

#include "notes/screens/noteform.h"

namespace qorin::billing {

/// Records or edits the note that settles a line of a receivable bill. Note, line and sums are
/// written together; exec() answers whether they were.
class d2帳單收票 : public notes::ReceivedNoteForm {
 public:
  d2帳單收票(Context& context, Row bill, Row line);

 protected:
  void opened() override;
  void newinit() override;
  bool startsAfresh() const override { return appendmode() && !triedToSave_; }
  bool beforesave() override;
  void duringsave() override;
  bool mayClose() override { return true; }

 private:
  Rows noteRows();
  Rows stateRows();
  void askAboutBranch();
  void addBranch();

  Row bill_;
  Row line_;
  QString branchToAdd_;
  bool triedToSave_ = false;
};

}  // namespace qorin::billing
