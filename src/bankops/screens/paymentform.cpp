/*
 * Ties a row to its partner through the field names in Party, so that a derived form supplies
 * those names and its own partnerByCode(). A typed name leads through searchByName() to a code,
 * and partner() turns kind and code into the partner's row.
 */
#include "bankops/screens/paymentform.h"

#include "bankops/rules/payments.h"
#include "masterdata/rules/partners.h"
#include "masterdata/screens/lookups.h"
#include "shell/dialogs/getlist.h"
#include "shell/dialogs/parameters.h"

namespace qorin::bankops {
namespace {

baseform::Settings guardedAndStartingAt(baseform::Settings settings, const Name& kind) {
  settings.使用權限系統編碼 = kBankOperationsRight;
  settings.newfocus = kind;
  return settings;
}

}  // namespace

// The base is initialised before party_, so party.kind is still intact when it is read; only
// afterwards is party moved.
PaymentForm::PaymentForm(Context& context, Settings settings, Party party)
    : baseform(context, guardedAndStartingAt(std::move(settings), party.kind)), party_(std::move(party)) {}

Item PaymentForm::kindBox() {
  return combo(labelOf(party_.kind), party_.kind).offering("partner", "交易對象");
}

Item PaymentForm::codeBox() {
  // A blank code lets the focus go without a lookup.
  return box("", party_.code)
      .lookup(masterdata::ctrl(*this, row(), {party_.kind}))
      .sendtabkey()
      .onLeave([this] { return row().isBlank(party_.code) || partnerByCode(); });
}

Item PaymentForm::fullWidthBox(const Name& field, Action afterwards) {
  // The row is set first, so `afterwards` already finds the full-width text there.
  return box(labelOf(field), field).onTyped([this, field, afterwards = std::move(afterwards)] {
    row().set(field, fullWidthField(row(), field));
    if (afterwards) afterwards();
  });
}

std::optional<Row> PaymentForm::partner() {
  auto found = masterdata::findPartner(database(), row().text(party_.kind), row().text(party_.code));
  if (!found) boxwow(party_.notOnFile);
  return found;
}

// Two rows are enough to tell a single match, taken at once, from several, which open the list.
// Matched means that names were found, not that one was picked: cancelling the list leaves the
// code as it was.
PaymentForm::Search PaymentForm::searchByName() {
  const QString kind = row().text(party_.kind);
  if (kind.isEmpty()) return Search::NotMade;
  const Query matches = partnersNamed(database(), kind, row().text(party_.name));
  const RowSet leading = matches.head(2);
  if (leading.isEmpty()) return Search::NoMatch;
  const auto picked =
      leading.size() == 1 ? leading.front() : getlist(context(), {kind, matches, {"代號", "名稱"}});
  if (picked) row().set(party_.code, (*picked)["代號"]);
  return Search::Matched;
}

bool PaymentForm::maySave(const QString& fault) {
  // The table may lack 已存入磁片, so has() must be asked before flag().
  if (row().table().has("已存入磁片") && row().flag("已存入磁片")) {
    revert();
    refresh();
    return refuse("已存入磁片不可更改!");
  }
  return fault.isEmpty() || refuse(fault);
}

void PaymentForm::deleteRange(const Query& deletable) {
  // A row still being added is not stored yet, so deleting it means dropping the entry.
  if (appendmode()) {
    if (yesno("確定取消此筆新增資料?")) revert();
    return;
  }
  const Name number = row().table().key().front();
  const auto range = 刪除範圍(context(), number.text(), row().text(number));
  if (!range) return;
  deleteNumbered(database(), deletable, range->startno, range->endno);
  showRow(rows().last());
  refresh();
  boxwait("刪除完畢");
}

void PaymentForm::newinit() {
  // Runs over carried_, not party_.carried: it is empty until saveoldvalue() has run, and the
  // first new row then carries nothing.
  for (size_t i = 0; i < carried_.size(); ++i) row().set(party_.carried[i], carried_[i]);
}

GridColumn whole(const Name& table, const Name& field, const QString& heading) {
  return shown(heading.isEmpty() ? field.text() : heading, field).width(schema::fieldOf(table, field).width);
}

Item kindsInUse(const QString& label, const Name& field, const Query& templates) {
  return combo(label, field).offering([templates, field] {
    Choices kinds;
    for (const Row& each : templates.totals({field})) kinds.push_back({each.text(field)});
    return kinds;
  });
}

}  // namespace qorin::bankops
