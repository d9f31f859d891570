/*
 * Makes the pickers that code boxes open, and the items and columns that show a branch name. Plain
 * lists go through help() with a function that builds the PickList, while helpbanks and ctrl run
 * dialogs of their own. Some pickers also fill further fields of a row from the chosen record.
 */
#include "masterdata/screens/lookups.h"

#include "masterdata/rules/accounts.h"
#include "masterdata/rules/directory.h"
#include "masterdata/screens/交易對象挑選.h"
#include "masterdata/screens/全國銀行挑選.h"
#include "shell/dialogs/getlist.h"

namespace qorin::masterdata {
namespace {

constexpr int kBranchNameBytes = 20;

std::function<PickList()> wholeTable(
    Form& form, const QString& title, const Name& table, const Names& fields) {
  // Title, table and fields are copied because the function outlives this call; the form is held
  // by reference and must live longer than the picker.
  return [=, &form] { return PickList{title, form.database().from(table), fields}; };
}

std::function<PickList()> memos(Form& form) {
  return wholeTable(form, "轉帳摘要", "c_media", {"轉帳摘要", "交易別"});
}

}  // namespace

Picker bank(Form& form, const QString& acctype) {
  return help(form, [&form, acctype] {
    return PickList{
        "公司銀行資料", Xbank(form.database(), acctype), {"編號", "分行名稱", "存款帳號", "存款類別"}};
  });
}

Picker helpbanks(Form& form) {
  return [&form](const Value& current) -> std::optional<Value> {
    const QString code = 全國銀行挑選(form.context(), bankCodeOf(current.text())).pick();
    // An empty answer becomes nullopt, so that it is not taken for a code to put in the box.
    if (code.isEmpty()) return std::nullopt;
    return code;
  };
}

Picker ctrl(Form& form, Row& row, PartnerFields fields) {
  return [&form, &row, fields = std::move(fields)](const Value& code) -> std::optional<Value> {
    const auto partner =
        交易對象挑選(form.context(), row.text(fields.交易對象), code.text(), form.right()).pick();
    if (!partner) return std::nullopt;
    // The user can move to another kind inside the picker, so the kind is written back along with
    // the code; the old kind with the new code could name a different partner or none.
    row.set(fields.交易對象, (*partner)["交易對象"]);
    if (!fields.行庫.isEmpty()) row.set(fields.行庫, (*partner)["行庫代號"]);
    if (!fields.帳號.isEmpty()) {
      const QString account = partner->text("帳號");
      // Measured by Big5 width, not by the count of characters. In a field of width 14 an account
      // of 14 digits is kept and one of 15 leaves the field empty, since a shortened number would
      // be a different account.
      row.set(
          fields.帳號, big5::width(account) <= row.table().field(fields.帳號).width ? account : QString());
    }
    return (*partner)["代號"];
  };
}

Picker help摘要(Form& form) { return help(form, memos(form)); }

Picker help摘要(Form& form, Row& row) {
  return help(form, memos(form), [&row](const Row& memo) { row.set("交易別", memo["交易別"]); });
}

Picker helpprod(Form& form, std::function<Row&()> line, Name 原單價) {
  // line is a function and not a row, so the values go into whichever row it returns at the time
  // of the pick.
  return help(
      form, wholeTable(form, "貨品資料", "pro", {"貨品編號", "品名規格"}),
      [line = std::move(line), price = std::move(原單價)](const Row& goods) {
        // The price field is the caller's choice: with 進價 named, goods that have 進價 80 and 單價 100
        // put 80 into the line's 單價.
        line().set({{"品名規格", goods["品名規格"]}, {"單位", goods["單位"]}, {"單價", goods[price]}});
      });
}

Picker helpfamily(Form& form) {
  return help(form, wholeTable(form, "稱謂資料", "c_family", {"代號", "名稱"}));
}

Item companyList(const QString& label, const Name& field) {
  return combo(label, field).offering("own", "公司編號", "公司簡稱");
}

Item textemp(const QString& label, const Name& field) { return box(label, field).digits(6); }

Item branchNameBox(Form& form, const QString& label, const Row& row, const Name& codeField) {
  // The row is held by reference and read at each call, so the name follows a changed code.
  const auto name = [&form, &row, codeField] {
    return Value(branchName(form.database(), row.text(codeField)));
  };
  return shown(label, name, kBranchNameBytes).id("分行名稱");
}

GridColumn branchNameColumn(Form& form, const QString& heading, const Name& codeField) {
  const auto name = [&form, codeField](const Row& row) {
    return Value(branchName(form.database(), row.text(codeField)));
  };
  return {heading, name, kBranchNameBytes};
}

}  // namespace qorin::masterdata
