/*
 * Adds one partner of a kind that the caller fixes and the form only shows. A code already taken
 * within that kind is refused on leaving its box, and confirm stores the typed row and keeps the
 * result in added_.
 */
#include "masterdata/screens/交易對象新增.h"

#include "masterdata/rules/partners.h"

namespace qorin::masterdata {

交易對象新增::交易對象新增(Context& context, const QString& kind, int right)
    : PartnerForm(context, "交易對象新增", right) {
  vars().set("交易對象", kind);
  content({
      {shown("交易對象", "交易對象")},
      {box("代    號", "代號").onLeave([this] { return checkCode(); })},
      {box("名    稱", "名稱")},
      {branchBox(), branchNameBox()},
      {accountBox()},
      {idBox()},
  });
  buttons({okButton([this] { confirm(); }).writes(), cancelButton()});
}

bool 交易對象新增::checkCode() {
  // A blank code passes here without a search.
  if (vars().isBlank("代號") || !findPartner(database(), vars().text("交易對象"), vars().text("代號")))
    return true;
  boxwow("本代號(" + vars().text("代號") + ")已建檔");
  vars().clear("代號");
  return false;
}

void 交易對象新增::confirm() {
  added_ = quickAddPartner(database(), typedPartner());
  accept();
}

}  // namespace qorin::masterdata
