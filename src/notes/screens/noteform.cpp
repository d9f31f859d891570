/*
 * Holds what the note screens share. AccountForm finds a row's account in bank through the field
 * that the derived class names. ReceivedNoteForm works on chki and fills in or checks fields as
 * boxes are left. IssuedNoteForm works on chko, proposes a number from a book and takes it during
 * the save, then tells the user if it changed.
 */
#include "notes/screens/noteform.h"

#include "masterdata/rules/directory.h"
#include "masterdata/screens/lookups.h"
#include "notes/rules/checkbooks.h"
#include "shell/dialogs/getlist.h"

namespace qorin::notes {
namespace {

// Replaces whatever table, key or numbering the screen passed in; its other settings stay as they
// are.
baseform::Settings overNotes(baseform::Settings settings, const Name& table) {
  settings.dbf = table;
  settings.key = {"序號"};
  settings.autoserialno = baseform::Numbering::AtSave;
  return settings;
}

}  // namespace

AccountForm::AccountForm(Context& context, Settings settings, Name accountField)
    : baseform(context, std::move(settings)), accountField_(std::move(accountField)) {}

// accountField_ decides which account is meant: 存款銀行 on received notes, 付款行庫 on issued ones.
Item AccountForm::ofAccount(const QString& label, const Name& field) {
  return related(label, "bank", {accountField_}, field);
}

Item AccountForm::accountBranch(const QString& label) {
  return shown(label, [this] { return branchNameFor(row()); });
}

GridColumn AccountForm::accountBranchColumn(const QString& heading) {
  return {heading, [this](const Row& row) { return branchNameFor(row); }, 20};
}

// Kind and code together find the partner. The names are captured by value because the handler
// runs after these parameters are gone.
Item AccountForm::partnerBox(const Name& kind, const Name& code, const Name& name) {
  return box("", code).lookup(masterdata::ctrl(*this, row(), {kind})).sendtabkey().onLeave([=, this] {
    row().set(name, database().findOrBlank("ctrl", row().values({kind, code}))["名稱"]);
  });
}

// Takes two steps: the account gives 行庫代號, and that code gives the branch name. An unknown account
// passes on a blank code.
QString AccountForm::branchNameFor(const Row& row) const {
  return masterdata::branchName(
      database(), database().findOrBlank("bank", {row[accountField_]}).text("行庫代號"));
}

ReceivedNoteForm::ReceivedNoteForm(Context& context, Settings settings)
    : AccountForm(context, overNotes(std::move(settings), "chki"), "存款銀行") {}

Item ReceivedNoteForm::noteNumberBox() {
  return box("票據號碼:", "票據號碼").onLeave([this] {
    // Checked first, so that a refused number does not reset the note's other fields.
    if (!keyvalid({"票據號碼"})) return false;
    // An untyped box leaves a new note as untouched as it was: leaving it asks nothing later.
    if (startsAfresh()) fillIn([this] { startReceivedNote(row(), today()); });
    return true;
  });
}

// An expected cashing date that is already filled in is kept. With CountsAsPast, an empty due date
// still goes on to expectedCashingDate.
Item ReceivedNoteForm::dueDateBox(EmptyDueDate empty) {
  return box("票據到期日:", "票到期日").onLeave([this, empty] {
    if (row().isBlank("票到期日") && empty == EmptyDueDate::LeavesItEmpty) return;
    if (row().isBlank("預定兌現日"))
      row().set("預定兌現日", expectedCashingDate(database(), row().date("票到期日"), today()));
  });
}

// A blank account passes. An unknown one is cleared before the refusal, so the wrong code does not
// stay in the row.
Item ReceivedNoteForm::depositAccountBox() {
  return box("存款銀行:", "存款銀行").lookup(masterdata::bank(*this)).onLeave([this] {
    if (row().isBlank("存款銀行") || database().find("bank", {row()["存款銀行"]})) return true;
    row().clear("存款銀行");
    return refuse("無此存款銀行帳號");
  });
}

Item ReceivedNoteForm::outcomeTick(const Outcome& outcome) {
  return check(outcome.flag, outcome.flag).noTab().onChange([this, outcome] {
    if (row().flag(outcome.flag)) markOutcome(row(), outcome, today());
  });
}

IssuedNoteForm::IssuedNoteForm(Context& context, Settings settings)
    : AccountForm(context, overNotes(std::move(settings), "chko"), "付款行庫") {}

// This fills the row but does not reserve the number. Until duringsave takes it, another
// workstation can be offered the same one.
bool IssuedNoteForm::付票編號() {
  const auto book = getlist(
      context(), {"可用支票", usableBooks(database()), {"票別", "起號", "終止票號", "分行名稱", "存款帳號"}});
  if (!book) return false;
  row().set({{"付款行庫", (*book)["付款銀行編號"]},
             {"票據號碼", (*book)["起號"]},
             {"票別", (*book)["票別"]},
             {"開票日期", today()}});
  return true;
}

// Clearing happens on ticking alone, so both may be off. Ticking 作廢 on a cashed note clears 已兌現,
// and unticking 作廢 does not bring it back.
Item IssuedNoteForm::stateTicks(bool byTab) {
  const auto tick = [this, byTab](const char* flag, const char* excluded) {
    const Item item = check(flag, flag).onChange([=, this] {
      if (row().flag(flag)) row().clear(excluded);
    });
    return byTab ? item : item.noTab();
  };
  return group("票據現況", {{tick("已兌現", "作廢"), tick("作廢", "已兌現")}});
}

// The offered number must be read before takeNumber, which may put another in the row. It is also
// read when an existing note is saved, so that aftersave compares against this note and not an
// earlier one.
void IssuedNoteForm::duringsave() {
  offered_ = row().text("票據號碼");
  if (appendmode()) takeNumber(database(), row());
}

// If AB0000101 was offered and AB0000102 was saved, the message names both.
void IssuedNoteForm::aftersave() {
  const QString number = row().text("票據號碼");
  // Taken meanwhile, here or at another workstation: which, the program cannot tell.
  if (number != offered_) boxdone("票據號碼 " + offered_ + " 已被使用，本張改為 " + number);
}

}  // namespace qorin::notes
