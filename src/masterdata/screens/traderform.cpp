/*
 * Supplies the boxes that trader screens share and keeps the partner index in step with their
 * table. Changes only set touched_; closed() then rebuilds the index once, however many records
 * were saved or deleted.
 */
#include "masterdata/screens/traderform.h"

#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"

namespace qorin::masterdata {
namespace {

constexpr int kLastDay = 31;

baseform::Settings forTraders(baseform::Settings settings) {
  settings.check1 = true;
  settings.closeBox = false;
  return settings;
}

}  // namespace

TraderForm::TraderForm(Context& context, Settings settings, PartnerIndex index)
    : baseform(context, forTraders(std::move(settings))), index_(index) {
  for (txtbtns::Command* command : {&bar().cmdSave, &bar().cmdDelete}) {
    // The lambda takes a copy of the existing handler before replacing it. The flag is set before
    // that handler runs, so a click that is cancelled or fails still leads to a rebuild on
    // closing.
    command->click = [this, click = command->click] {
      touched_ = true;
      click();
    };
  }
}

void TraderForm::closed() {
  if (touched_) rebuildPartners(database(), index_);
}

Item TraderForm::shortNameBox(const QString& label) {
  return box(label, "簡稱").onLeave(shortNameRule(row(), "簡稱", "公司全銜"));
}

Item TraderForm::closingDayBox() {
  return box("結帳日期:", "結帳日期").blankZero().onLeave([this] { checkClosingDay(); });
}

Rows TraderForm::paymentAccount() {
  return {{box("付款行庫:", "付款行庫").lookup(helpbanks(*this)),
           branchNameBox(*this, "行庫名稱:", row(), "付款行庫")},
          {box("付款帳號:", "付款帳號").onLeave(homeAccountWarning(row(), "付款行庫", "付款帳號"))}};
}

void TraderForm::proposeClosingDay() { propose("結帳日期", kLastDay); }

void TraderForm::checkClosingDay() {
  const int day = row().integer("結帳日期");
  // Zero passes and stands for an empty box through blankZero; 32 or -1 is cleared after the
  // message.
  if (day >= 0 && day <= kLastDay) return;
  boxstop("日期超出範圍請重新輸入!");
  row().clear("結帳日期");
}

}  // namespace qorin::masterdata
