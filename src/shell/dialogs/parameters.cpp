/*
 * Asks for a number range, a year, or a year with a company. Each function presets its dialog's
 * variables, runs it, and reads them back only after it was accepted. One YearDialog serves both
 * year functions, its flag adding the company line and the check on it.
 */
#include "shell/dialogs/parameters.h"

#include "shell/forms/form.h"

namespace qorin {
namespace {

class RangeDialog : public Form {
 public:
  RangeDialog(Context& context, const QString& word)
      : Form(context, {.caption = word + " - 刪除範圍設定",
                       .variables = {C("startno", 6).upper(), C("endno", 6).upper()}}) {
    const auto confirm = [this] {
      // Answering no keeps the dialog open with the numbers as entered.
      if (yesno("確定刪除?")) accept();
    };
    content({{box("起始號碼:", "startno")}, {box("終止號碼:", "endno")}});
    buttons({okButton(confirm, "刪除"), cancelButton("取消")});
    setMinimumWidth(320);
  }
};

class YearDialog : public Form {
 public:
  YearDialog(Context& context, bool withCompany)
      : Form(context, {.caption = withCompany ? "年度公司輸入" : "年度輸入",
                       .variables = {N("yyyy", 4).plain(), C("ownno", 2)}}) {
    vars().set("yyyy", today().rocYear());
    Rows rows = {{box("年度:", "yyyy").between(1, 9999)}};
    if (withCompany) {
      rows.push_back({combo("公司別:", "ownno").offering("own", "公司編號", "公司簡稱"),
                      relativefield(
                          "", "own", [this] { return vars().values({"ownno"}); }, "公司簡稱")});
    }
    // Captures by value, since confirm runs after the constructor and its parameters are gone.
    const auto confirm = [=, this] {
      if (withCompany && vars().isBlank("ownno")) return boxwow("請指定公司");
      accept();
    };
    content(rows);
    buttons({okButton(confirm), cancelButton()});
    setMinimumWidth(280);
  }
};

}  // namespace

std::optional<NumberRange> 刪除範圍(Context& context, const QString& word, const QString& current) {
  RangeDialog dialog(context, word);
  // Both ends start on the current number, so confirming at once covers just that one.
  dialog.vars().set({{"startno", current}, {"endno", current}});
  if (!dialog.exec()) return std::nullopt;
  return NumberRange{dialog.vars().text("startno"), dialog.vars().text("endno")};
}

std::optional<int> 年度(Context& context) {
  YearDialog dialog(context, false);
  return dialog.exec() ? std::optional(dialog.vars().integer("yyyy")) : std::nullopt;
}

std::optional<YearAndCompany> 年度公司(Context& context, const QString& ownno) {
  YearDialog dialog(context, true);
  dialog.vars().set("ownno", ownno);
  if (!dialog.exec()) return std::nullopt;
  return YearAndCompany{dialog.vars().integer("yyyy"), dialog.vars().text("ownno")};
}

}  // namespace qorin
