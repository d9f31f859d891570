/*
 * Maintains the partners of every kind in table ctrl. The grid lists the whole table, while the
 * boxes hold a copy of one partner in the form's variables. Moving in the grid runs showPartner,
 * which sets shown_ and refills the boxes; adding, updating and deleting end in standOn, which
 * places the grid and refills them again. Update and delete work from shown_, so it has to change
 * together with the boxes.
 */
#include "masterdata/screens/a7交易對象管理.h"

#include "masterdata/rules/masters.h"
#include "masterdata/rules/partners.h"
#include "masterdata/screens/a7交易對象別新增.h"
#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"
#include "shell/forms/look.h"

namespace qorin::masterdata {

a7交易對象管理::a7交易對象管理(Context& context)
    : PartnerForm(context, "交易對象管理", kPartnersRight),
      list_(new Browser(*this, database().from("ctrl"),
                        {"代號", "名稱", "行庫代號", branchNameColumn(*this, "行庫名稱", "行庫代號"), "帳號",
                         "統一編號", shown("郵遞區號", "郵遞區號").mask("XXX-XX"), "連絡地址"})) {
  list_->onRowChange = [this] { showPartner(); };
  // The grid is not filtered, so partners of kinds other than the chosen one are told apart by
  // colour.
  list_->rowColour = [this](const Row& partner) {
    return partner.text("交易對象") == kind() ? QColor() : look::kReadOnly;
  };
  list_->setAlternatingRowColors(false);
  content({
      {combo("交易對象", "交易對象").offering("partner", "交易對象").onChange([this] { showKind(); }),
       button("新增交易對象別(&G)", [this] { a7交易對象別新增(this->context()).exec(); }).writes().noTab(),
       button("移除交易對象群組(&R)", [this] { removeChosenKind(); }).writes().noTab()},
      {list_},
      {box("代號", "代號").writes(), box("名稱", "名稱").writes()},
      {branchBox().onLeave(knownBranchRule(*this, vars(), "行庫代號")), branchNameBox()},
      {accountBox(), idBox()},
      {box("郵遞區號", "郵遞區號").inputMethod(false).writes(), addressBox("連絡地址", "連絡地址").writes()},
  });
  buttons(
      {button("加入(&A)", [this] { add(); }).writes(), button("更新(&U)", [this] { updateShown(); }).writes(),
       button("刪除(&D)", [this] { deleteShown(); }).writes(), cancelButton("關閉(&C)").noTab()});
}

// Other screens rebuild the index; what is being typed here stays.
void a7交易對象管理::reactivated() {
  // A refill leaves typedPartner() equal to shownOrBlank(), so a difference means that the user
  // has typed something.
  if (typedPartner() != shownOrBlank() || !fieldBeingTyped().isEmpty()) return;
  attempt([this] { shown_ ? standOn(*shown_) : showKind(); });
  refresh();
}

void a7交易對象管理::chooseFirstKind() {
  // When no kind exists at all, the blank row supplies the value, so the variable is still set.
  vars().set(
      "交易對象", database().from("partner").first().value_or(database().blank("partner"))["交易對象"]);
  showKind();
}

void a7交易對象管理::showKind() {
  list_->seek(ofKind());
  showPartner();
}

void a7交易對象管理::showPartner() {
  const Row* current = list_->current();
  // The grid can stand on a row of another kind. Then nothing counts as shown, update and delete
  // answer that there is no data, and the boxes keep only the kind.
  shown_ = current && current->text("交易對象") == kind() ? std::optional(*current) : std::nullopt;
  vars().take(shownOrBlank());
}

Row a7交易對象管理::shownOrBlank() const {
  return shown_.value_or(Row(database().table("ctrl"), {{"交易對象", kind()}}));
}

/// On the partner or, when it is gone, on the next or the last of its kind.
void a7交易對象管理::standOn(const Row& partner) {
  const Query partners = database().from("ctrl").where(ofKind());
  // If 004 was deleted and 003 and 005 remain, this finds 005. If 006 was deleted nothing follows
  // it, and the last of the kind, 005, is taken.
  auto nearest = partners.where(field("代號") >= partner["代號"]).first();
  if (!nearest) nearest = partners.last();
  // When the kind has no partners left there is no row to stand on, and showPartner blanks the
  // boxes.
  list_->seek(nearest ? isRow(*nearest) : Condition::never());
  showPartner();
}

// Callers must have tested shown_ first, because it is dereferenced when the change throws a
// Conflict. Other exceptions pass straight through.
void a7交易對象管理::changeShown(const Action& change) {
  try {
    change();
  } catch (const Conflict&) {
    standOn(*shown_);
    throw;
  }
}

void a7交易對象管理::add() {
  standOn(addPartner(database(), typedPartner()));
  focus("代號");
}

void a7交易對象管理::updateShown() {
  if (!shown_) return boxwow("無資料可更新");
  changeShown([this] { standOn(updatePartner(database(), *shown_, typedPartner())); });
}

void a7交易對象管理::deleteShown() {
  if (!shown_) return boxwow("無資料可刪除");
  // A copy, so that the row named in the question is the one deleted even if shown_ changes in the
  // meantime.
  const Row partner = *shown_;
  if (!yesno("確定刪除(" + partner.text("代號") + " " + partner.text("名稱") + ")資料?")) return;
  changeShown([&] { deletePartner(database(), partner); });
  standOn(partner);
}

void a7交易對象管理::removeChosenKind() {
  // Comes before the question, so that the user is not asked about a kind that cannot be removed.
  requireRemovableKind(database(), kind());
  if (!yesno("確定移除(" + kind() + ")整組全部資料?")) return;
  removeKind(database(), kind());
  chooseFirstKind();
}

}  // namespace qorin::masterdata
