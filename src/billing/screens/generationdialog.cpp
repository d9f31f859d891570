/*
 * Generates the bills of one month and company, asking first if some are already there.
 */
#include "billing/screens/generationdialog.h"

namespace qorin::billing {

GenerationDialog::GenerationDialog(Context& context, const Side& side)
    : SelectionDialog(context, side, side.isSales ? "應收帳款管理新增" : "應付帳款管理新增", side.billRight) {
  content({monthItems(), companyItems(true)});
  buttons({okButton([this] { generate(); }).writes(), cancelButton()});
}

void GenerationDialog::generate() {
  if (!checkYear() || !checkMonth()) return;
  const Query existing = billsOf(database(), side_, month());
  // A month already carried forward draws both questions, as its bills also meet the second test.
  if (existing.where(field("已轉下期").isSet()).exists() &&
      !yesno("本月份資料已結轉下期, 是否繼續重新產生帳單?"))
    return;
  if (existing.exists() && !yesno("本月份資料已產生, 是否覆蓋原資料?")) return;
  // Collects messages during the long job and shows them afterwards.
  logerror kept;
  asLongJob([&] { generateBills(database(), side_, month(), kept); });
  showerr(kept);
  accept();
}

}  // namespace qorin::billing
