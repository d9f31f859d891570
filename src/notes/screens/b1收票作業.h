#pragma once

#include "notes/screens/noteform.h"

namespace qorin::notes {

/// The received notes, from their entry to their outcome.
class b1收票作業 : public ReceivedNoteForm {
 public:
  explicit b1收票作業(Context& context);

 protected:
  bool beforesave() override;
  void rowShown() override { vars().set("SerialNo", row()["序號"]); }

 private:
  Rows noteRows();
  Rows outcomeRows();
  GridColumns browseColumns();
  void goToSerial();
  bool checkDrawerBranch();
  void collect();
};

}  // namespace qorin::notes
