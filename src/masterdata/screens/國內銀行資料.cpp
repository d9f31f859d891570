/*
 * Edits bank branches one row at a time, with the bank's two names beside them as variables,
 * because those belong to another table. Showing a row loads its bank's names, and saving writes
 * them back through storeBank(). The bank list and the branch list drive each other: a step in the
 * bank list seeks a branch, and a newly shown branch seeks its bank. shownNames_ keeps the names
 * as loaded, so that edits to them can be told apart.
 */
#include "masterdata/screens/國內銀行資料.h"

#include "masterdata/reports/directory.h"
#include "masterdata/rules/directory.h"

namespace qorin::masterdata {
namespace {

const Names kBankNames = {"bankname", "title"};

}  // namespace

國內銀行資料::國內銀行資料(Context& context)
    : baseform(
          context,
          {.caption = "國內銀行資料",
           .dbf = "bankall1",
           .key = {"銀行代號", "分行代號"},
           .使用權限系統編碼 = kRight,
           .newWhenEmpty = false,
           .newfocus = "銀行代號",
           .variables = {schema::fieldOf("bankall", "銀行名稱").named("bankname"),
                         schema::fieldOf("bankall", "全銜").named("title")}}),
      banks_(new Browser(*this, database().from("bankall"), {"銀行代號", "銀行名稱", "全銜"})),
      shownNames_(vars().values(kBankNames)) {
  editPage(
      "資料維護",
      {
          {caption("註:分行名稱前請置入銀行名稱")},
          {box("銀行代號:", "銀行代號").onLeave([this] { bankCodeLeft(); })},
          {bankNameBox("銀行名稱:", "bankname")},
          {bankNameBox("銀行全銜:", "title")},
          {keyBox("分行代號:", "分行代號")},
          {box("分行名稱:", "分行名稱").onEnter([this] { proposeBranchName(); })},
          {box("分行全銜:", "全銜")},
          {box("分行電話:", "電話").inputMethod(false)},
      });
  banks_->setVisibleRows(5);
  banks_->onRowChange = [this] {
    if (banks_->current()) showBank(banks_->current()->text("銀行代號"));
  };
  branches_ = browsePage("瀏覽", {"銀行代號", "分行代號", "分行名稱", "全銜", "電話"}, {}, {{banks_}});
  onPrint([this] { fnprint(bankall(), [&] { return branchList(database()); }); });
}

Item 國內銀行資料::bankNameBox(const QString& label, const Name& variable) {
  // Without a row there is no bank code to store the names under.
  return box(label, variable).writes().enabledWhen([this] { return hasRow(); });
}

void 國內銀行資料::limitToBank(const QString& bankCode) {
  banks_->setQuery(banks_->query().where(field("銀行代號") == bankCode));
}

// Without a wanted code the screen opens at the home bank; with one it goes to the stored branch,
// or starts a new one when the seek fails.
void 國內銀行資料::opened() {
  baseform::opened();
  if (wanted_.isEmpty()) {
    showBank(schema::kHomeBank);
    focusFirst();
  } else if (seek(branchKey(wanted_))) {
    focus("分行名稱");
  } else {
    startWantedBranch();
  }
}

void 國內銀行資料::requireRightToAdd(const System& osystem) {
  if (osystem.sys(kRight) != Access::Full) throw Refusal("您沒有修改國內銀行資料的權限，無法新增分行.");
}

void 國內銀行資料::startWantedBranch() {
  // Checked before newRow(), so that a refusal leaves no half-begun row behind.
  requireRightToAdd(osystem());
  newRow();
  row().set({{"銀行代號", bankCodeOf(wanted_)}, {"分行代號", wanted_.mid(kBankCodeLength)}});
  // The names depend on the bank code just set, and the proposed branch name and the focus depend
  // on the names.
  showBankNames();
  row().set("分行名稱", vars()["bankname"]);
  focus(vars().isBlank("bankname") ? "bankname" : "分行名稱");
}

// The base form knows only the row's fields, so a changed bank name, or typing in either name box,
// is counted here as well.
bool 國內銀行資料::keypressed() const {
  return baseform::keypressed() || vars().values(kBankNames) != shownNames_ ||
         std::ranges::count(kBankNames, fieldBeingTyped()) > 0;
}

bool 國內銀行資料::showBankNames() {
  // A blank or unknown code yields a blank bank, which empties both name boxes instead of leaving
  // the previous bank's names there.
  const Row bank =
      row().isBlank("銀行代號")
          ? database().blank("bankall")
          : database().findOrBlank("bankall", {row()["銀行代號"]});
  vars().set({{"bankname", bank["銀行名稱"]}, {"title", bank["全銜"]}});
  // Taken after the variables are set, as the new baseline for keypressed().
  shownNames_ = vars().values(kBankNames);
  return bank.id() != 0;
}

// Seeks by the bank code alone, the first part of the key. A bank without branches shows no row,
// and the branch list then stands on none.
void 國內銀行資料::showBank(const QString& bankCode) {
  if (seek({bankCode})) return;
  showRow(std::nullopt);
  branches_->standOnNone();
}

// Moving in the bank list comes by here too, when it moves the branch list.
void 國內銀行資料::pageChanged(int position) {
  baseform::pageChanged(position);
  // When no row is shown, a filled bank list keeps its place; otherwise choosing a bank without
  // branches would throw the user off it.
  if (hasRow() || banks_->rows().isEmpty()) banks_->seek(field("銀行代號") == row()["銀行代號"]);
}

bool 國內銀行資料::checkBankCode() {
  return row().text("銀行代號").trimmed().size() == kBankCodeLength || refuse("銀行代號錯誤");
}

// A branch is known everywhere by its bank's code and its own; the list leaves out one without it.
bool 國內銀行資料::checkBranchCode() { return !row().isBlank("分行代號") || refuse("分行代號不可空白"); }

// On a stored branch the box only serves to go to another bank.
void 國內銀行資料::bankCodeLeft() {
  // Kept aside because revert() below puts the stored code back into the row.
  const QString code = row().text("銀行代號");
  if (row().isBlank("銀行代號") || !checkBankCode()) return;
  if (appendmode()) {
    // An unknown bank leaves the focus alone, so that its names can be entered.
    if (showBankNames()) focus("分行代號");
    return;
  }
  if (code != draft().stored()->text("銀行代號")) {
    revert();
    if (!database().find("bankall", {code})) return boxwow("無此銀行代號");
    showBank(code);
  }
  focus("分行代號");
}

void 國內銀行資料::proposeBranchName() {
  propose("分行名稱", vars()["bankname"]);
  refresh();
}

void 國內銀行資料::duringsave() {
  storeBank(database(), row().text("銀行代號"), vars().text("bankname"), vars().text("title"));
}

void 國內銀行資料::deleteRow() {
  if (isReadOnly() || !hasRow()) return;
  if (appendmode()) return revert();
  const Row branch = *draft().stored();
  // Asked before the confirmation, so that the user is not made to confirm a deletion that is then
  // refused.
  requireUnusedBranch(database(), branch);
  if (!yesno("確定刪除" + branch.text("分行名稱").trimmed() + "資料?")) return;
  deleteBranch(database(), branch);
  // Stays with the same bank while it has a branch left, else goes to the last row.
  if (!seek({branch["銀行代號"]})) showRow(rows().last());
}

}  // namespace qorin::masterdata
