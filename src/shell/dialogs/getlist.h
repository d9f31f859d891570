#pragma once

#include <variant>

#include "shell/forms/form.h"

namespace qorin {

/// What a pick list shows.
struct PickList {
  QString helptitle;
  std::variant<Query, RowSet> sourcefile;
  Names fieldlist;
  int boundcolumn = 1;
  /// The columns' captions: the fields' names when not given, and no heading line when empty.
  std::optional<QStringList> 列示標題;
  Names 搜尋名稱欄位;  ///< Every listed text field, when not given.
};

/// The searchable pick list, starting on the row whose bound column holds `initial`. Answers the
/// whole row, or none when the user cancelled.
std::optional<Row> getlist(Context& context, const PickList& list, const QString& initial = {});
/// The same without the search.
std::optional<Row> getfromfield(Context& context, const PickList& list, const QString& initial = {});

/// The lookup of a box: `box(…).lookup(help(*this, [this] { return PickList{…}; }))`. The list is
/// made at each use; `afterprocess` is given the picked row, to fill further fields from.
Picker help(Form& form, std::function<PickList()> preprocess,
            std::function<void(const Row&)> afterprocess = {});

}  // namespace qorin
