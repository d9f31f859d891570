/*
 * Asks for a partner's kind, present code and new code, and has changePartnerCode make the change.
 * Picking the present code also fills the kind, and the name beside it is looked up by both, so
 * the user can see whose code is about to change.
 */
#include "masterdata/screens/s5更改交易對象代號.h"

#include "masterdata/rules/partners.h"
#include "masterdata/screens/lookups.h"
#include "schema/schema.h"

namespace qorin::masterdata {

s5更改交易對象代號::s5更改交易對象代號(Context& context)
    : Form(context,
           {.caption = "更改交易對象代號",
            .使用權限系統編碼 = 24,
            .variables = {schema::fieldOf("ctrl", "交易對象").named("partnertype"),
                          schema::fieldOf("ctrl", "代號").named("交易代號"),
                          schema::fieldOf("ctrl", "代號").named("new_ctrlno")}}) {
  // A code identifies a partner only within its kind, so both values form the key.
  const auto partnerKey = [this] { return vars().values({"partnertype", "交易代號"}); };
  content({
      {combo("交易對象類別:", "partnertype").offering("partner", "交易對象")},
      {box("原交易對象代號:", "交易代號").lookup(ctrl(*this, vars(), {"partnertype"})).sendtabkey(),
       relativefield("", "ctrl", partnerKey, "名稱").width(schema::fieldOf("ctrl", "名稱").width).id("名稱")},
      {box("新交易對象代號:", "new_ctrlno")},
  });
  buttons({okButton([this] { confirm(); }).writes(), cancelButton()});
}

void s5更改交易對象代號::confirm() {
  const QString kind = vars().text("partnertype");
  const QString code = vars().text("交易代號");
  const QString changed = vars().text("new_ctrlno");
  // An exception from here skips the success message and accept().
  asLongJob([&] { changePartnerCode(database(), kind, code, changed); });
  boxwait("更新成功!");
  accept();
}

}  // namespace qorin::masterdata
