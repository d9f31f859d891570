/*
 * Gives forms that edit one partner their variables, taken from the fields of ctrl, and the boxes
 * they share. Input stays in vars() until typedPartner copies it into a ctrl row, which the
 * derived form then passes on for storing; nothing here writes to the database.
 */
#include "masterdata/screens/partnerform.h"

#include "masterdata/screens/boxrules.h"
#include "masterdata/screens/lookups.h"
#include "schema/schema.h"

namespace qorin::masterdata {

PartnerForm::PartnerForm(Context& context, const QString& caption, int right)
    : Form(context,
           {.caption = caption,
            .使用權限系統編碼 = right,
            .variables = schema::table("ctrl").fields(),
            .maxButton = false}) {}

Row PartnerForm::typedPartner() const {
  Row partner = database().blank("ctrl");
  partner.take(vars());
  return partner;
}

Item PartnerForm::branchBox() {
  // Moving on after a pick makes the leave rule run on the picked code, for a form that adds one.
  return box("行庫代號", "行庫代號").lookup(helpbanks(*this)).sendtabkey().writes();
}

Item PartnerForm::branchNameBox() { return masterdata::branchNameBox(*this, "分行名稱", vars(), "行庫代號"); }

Item PartnerForm::accountBox() {
  return box("帳    號", "帳號")
      .inputMethod(false)
      .onLeave(homeAccountWarning(vars(), "行庫代號", "帳號"))
      .writes();
}

Item PartnerForm::idBox() {
  return box("統一編號", "統一編號").onLeave(idNumberRule(vars(), "統一編號")).writes();
}

}  // namespace qorin::masterdata
