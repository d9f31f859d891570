#pragma once

#include "shell/forms/context.h"

/// Small dialogs that only ask; each answers nothing when the user cancels.
namespace qorin {

struct NumberRange {
  QString startno;
  QString endno;
};
/// `word` names the number in the caption.
std::optional<NumberRange> 刪除範圍(Context& context, const QString& word, const QString& current);

std::optional<int> 年度(Context& context);

struct YearAndCompany {
  int yyyy = 0;
  QString ownno;
};
std::optional<YearAndCompany> 年度公司(Context& context, const QString& ownno);

}  // namespace qorin
