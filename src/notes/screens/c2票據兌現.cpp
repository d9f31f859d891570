/*
 * Asks for a due date, at first today, and has the issued notes due by then marked as cashed.
 */
#include "notes/screens/c2票據兌現.h"

#include "notes/rules/issued.h"

namespace qorin::notes {

c2票據兌現::c2票據兌現(Context& context)
    : bsform(context, {.caption = "票據兌現", .使用權限系統編碼 = 10, .variables = {D("票據到期日")}}) {
  vars().set("票據到期日", today());
  content({{box("票據到期日", "票據到期日")}, {caption("兌現票據到期日(含當日)以前所有應付票據")}});
  const auto cash = [this] {
    cashDueNotes(database(), vars().date("票據到期日"));
    // An exception from cashDueNotes skips this, so a failed run is not accepted.
    accept();
  };
  buttons({okButton(cash, "確定").writes(), cancelButton("取消")});
}

}  // namespace qorin::notes
