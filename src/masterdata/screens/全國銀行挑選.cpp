/*
 * Runs a picker with two lists, banks on the left and branches on the right, that follow one
 * search box. Stepping through the banks moves the branch list but leaves branch_ empty; stepping
 * through the branches, or typing a code, fills it. The shared variable "search" carries the code
 * between the lists and the box, and branch_ is what the caller finally receives.
 */
#include "masterdata/screens/全國銀行挑選.h"

#include "masterdata/rules/directory.h"
#include "schema/schema.h"

namespace qorin::masterdata {

全國銀行挑選::全國銀行挑選(Context& context, const QString& bankCode)
    : TwoListPicker(
          context, {.caption = "全國銀行挑選", .variables = {C("search", kBranchCodeLength).upper()}},
          "bankall", {{"代號", "銀行代號"}, "銀行名稱"}, "bankall1", {{"分行#", "分行代號"}, "分行名稱"}) {
  vars().set("search", big5::isBlank(bankCode) ? schema::kHomeBank : bankCode);
  groups().onRowChange = [this] { bankReached(); };
  members().onRowChange = [this] { branchReached(); };
  groups().rowColour = [this](const Row& bank) {
    return &bank == groups().current() ? Qt::yellow : QColor();
  };
  members().rowColour = [this](const Row& branch) {
    return branchCodeOf(branch) == branch_ ? Qt::yellow : QColor();
  };
  content({
      {box("行庫代號:", "search").mask("XXX-XXXX").onReturn([this] { accept(); }),
       caption("← → 切換銀行與分行")},
      {&groups(), &members()},
  });
  pickButtons();
}

void 全國銀行挑選::opened() {
  groups().seek(field("銀行代號") == vars()["search"]);
  members().seek(field("銀行代號") == vars()["search"]);
}

// The list shows the bank's first branch, but only the user's own step or typing chooses one.
void 全國銀行挑選::bankReached() {
  if (!groups().current()) return;
  vars().set("search", (*groups().current())["銀行代號"]);
  members().seek(field("銀行代號") == vars()["search"]);
  // Cleared after the seek, so that a branch reported by the list's own move does not stay chosen.
  branch_.clear();
}

void 全國銀行挑選::chooseCurrentBranch() {
  branch_ = members().current() ? branchCodeOf(*members().current()) : QString();
}

void 全國銀行挑選::branchReached() {
  chooseCurrentBranch();
  vars().set("search", branch_);
}

// Coming into the branch list is a step onto the branch that it stands on.
void 全國銀行挑選::refreshing() {
  if (focusWidget() == &members() && members().current() && branch_.isEmpty()) branchReached();
}

void 全國銀行挑選::typing() {
  attempt([this] {
    // The half-typed text is read from the box itself; its bank part places the bank list, the
    // whole of it the branch list.
    const QString typed = valueBeingTyped().text().trimmed();
    groups().seek(field("銀行代號").startsWith(bankCodeOf(typed)));
    members().seek(branchCodeStartsWith(typed), branchCodeStartsWith(bankCodeOf(typed)));
    // Comes last, since a change of bank clears branch_.
    chooseCurrentBranch();
  });
}

}  // namespace qorin::masterdata
