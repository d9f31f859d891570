#pragma once

#include "shell/forms/grid.h"

/// What F1 offers in a code box: `box(…).lookup(bank(*this))`. Each answers the code for the box. A
/// button may call one itself: `if (const auto code = bank(*this)(current)) …`.
///
/// A `Row&` is kept, so it must be one that lives with the form: row() or vars().
namespace qorin::masterdata {

/// The company's accounts, of one kind of deposit if it is named. Answers 編號.
Picker bank(Form& form, const QString& acctype = {});

/// The branch picker, opened at the bank that the box begins with. Answers the seven characters.
Picker helpbanks(Form& form);

/// The fields of a row that a picked partner fills, besides its code.
struct PartnerFields {
  Name 交易對象;
  Name 行庫;  ///< Not filled when not named.
  Name 帳號;  ///< The same. An account too long for it leaves it empty.
};
/// The partner picker, for the box of the partner's code. Add `.sendtabkey()`, so that the box's own
/// rule runs on the new code.
Picker ctrl(Form& form, Row& row, PartnerFields fields);

/// The transfer memos.
Picker help摘要(Form& form);
/// The same; the memo's kind of entry goes into the row's field 交易別.
Picker help摘要(Form& form, Row& row);

/// The goods. Fills 品名規格 and 單位 of the line, and its 單價 from the goods' field `原單價`.
Picker helpprod(Form& form, std::function<Row&()> line, Name 原單價);

/// The relations of dependants.
Picker helpfamily(Form& form);

/// A drop-down list of the companies, by code and short name.
Item companyList(const QString& label, const Name& field);

/// An amount of the payroll screens: six digits.
Item textemp(const QString& label, const Name& field);

/// A read-only box with the name of the branch whose code is in that field of the row.
Item branchNameBox(Form& form, const QString& label, const Row& row, const Name& codeField);
/// The same for a grid.
GridColumn branchNameColumn(Form& form, const QString& heading, const Name& codeField);

}  // namespace qorin::masterdata
