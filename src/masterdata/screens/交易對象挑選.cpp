/*
 * Lets the user choose one partner by moving in the lists, by searching for a name or by adding a
 * new one. pick() runs the form, and opened() first places both lists at the given kind and code.
 * A search or an add makes its partner the current member and accepts, so pick() just reads the
 * current row whichever way was taken.
 */
#include "masterdata/screens/交易對象挑選.h"

#include "masterdata/rules/masters.h"
#include "masterdata/rules/partners.h"
#include "masterdata/screens/交易對象新增.h"
#include "schema/schema.h"
#include "shell/dialogs/getlist.h"

namespace qorin::masterdata {

交易對象挑選::交易對象挑選(Context& context, QString kind, QString code, int right)
    : TwoListPicker(
          context, {.caption = "交易對象挑選", .使用權限系統編碼 = right, .variables = {C("searchname", 60)}},
          "partner", {"交易對象"}, "ctrl",
          {"代號", shown("名稱", "名稱").width(schema::fieldOf("ctrl", "名稱").width)}),
      kind_(std::move(kind)),
      code_(std::move(code)) {
  groups().onRowChange = [this] { members().seek(field("交易對象") == currentKind()); };
  content({
      {&groups(), &members()},
      {box("以交易對象名稱搜尋:", "searchname").width(30).onLeave([this] { return searchByName(); })},
  });
  // The quick add writes the master of the kind too, so that master's own right must allow it.
  pickButtons(
      {button("新增(&N)", [this] { addPartner(); }).writes().enabledWhen([this] { return mayAdd(); })});
}

std::optional<Row> 交易對象挑選::pick() {
  if (!exec() || !members().current()) return std::nullopt;
  return *members().current();
}

void 交易對象挑選::opened() {
  const Condition ofKind = field("交易對象") == kind_;
  // Comes first because a row change here makes the members seek the kind; done afterwards, it
  // could undo the seek to the exact code.
  groups().seek(ofKind);
  // The kind alone is the fallback when the code is blank or unknown.
  members().seek(ofKind && field("代號") == code_, ofKind);
  if (groups().current()) members().takeFocus();
}

QString 交易對象挑選::currentKind() const {
  return groups().current() ? groups().current()->text("交易對象") : QString();
}

bool 交易對象挑選::searchByName() {
  const QString name = vars().text("searchname").trimmed();
  if (name.isEmpty()) return true;
  const Query matches =
      database()
          .from("ctrl")
          .where(field("交易對象") == currentKind() && field("名稱").startsWith(name))
          .orderBy({"名稱"});
  // Two rows are enough to tell none, one and several apart. A single match is accepted at once;
  // with two or more the user chooses from the full list, and cancelling that leaves the picker
  // open.
  const RowSet leading = matches.head(2);
  if (leading.isEmpty()) return refuse("查無此交易對象");
  const auto partner =
      leading.size() == 1 ? leading.front() : getlist(context(), {"交易對象", matches, {"代號", "名稱"}});
  if (partner) acceptPartner(*partner);
  return true;
}

bool 交易對象挑選::mayAdd() const {
  // Without a kind the add refuses with its own message.
  return currentKind().isEmpty() || osystem().sys(rightToAdd(currentKind())) == Access::Full;
}

void 交易對象挑選::addPartner() {
  // Repeats the button's own condition, so that the add does not depend on the button's state
  // alone.
  if (!mayAdd()) return;
  groups().takeFocus();
  requireKind(currentKind());
  if (const auto partner = 交易對象新增(context(), currentKind(), right()).add()) acceptPartner(*partner);
}

void 交易對象挑選::acceptPartner(const Row& partner) {
  members().seek(isRow(partner));
  accept();
}

}  // namespace qorin::masterdata
