/*
 * Asks for the name of a new partner kind and passes it to addKind.
 */
#include "masterdata/screens/a7交易對象別新增.h"

#include "masterdata/rules/masters.h"
#include "masterdata/rules/partners.h"
#include "schema/schema.h"

namespace qorin::masterdata {

a7交易對象別新增::a7交易對象別新增(Context& context)
    : Form(context, {.caption = "交易對象別新增",
                     .使用權限系統編碼 = kPartnersRight,
                     .variables = {schema::fieldOf("partner", "交易對象")}}) {
  content({{box("輸入新交易對象別", "交易對象")}});
  buttons({okButton([this] { confirm(); }).writes(), cancelButton()});
}

void a7交易對象別新增::confirm() {
  // Must come before accept(): an exception from here skips it, so the form does not report
  // success.
  addKind(database(), vars().text("交易對象"));
  accept();
}

}  // namespace qorin::masterdata
