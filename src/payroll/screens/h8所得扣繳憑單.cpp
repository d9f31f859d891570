/*
 * Shows the withholding certificates of one tax year and company, and starts their building,
 * printing and filing. showYear() ties it together: it sets the boxes, the list and listed_ from
 * the tax row that tells whether that year was built. The constructor starts from the last tax
 * row, choosing a company shows that company, and build() ends on the year it made. file() writes
 * the year that chosen() reads from the boxes.
 */
#include "payroll/screens/h8所得扣繳憑單.h"

#include "masterdata/screens/lookups.h"
#include "payroll/screens/h8扣繳憑單列印.h"
#include "payroll/screens/rights.h"
#include "schema/schema.h"
#include "shell/dialogs/parameters.h"
#include "shell/dialogs/writedisk.h"

namespace qorin::payroll {

h8所得扣繳憑單::h8所得扣繳憑單(Context& context)
    : Form(context, {.caption = "所得扣繳憑單",
                     .使用權限系統編碼 = kPayRight,
                     .variables = schema::table("tax").fields()}),
      certificates_(new Browser(
          *this, database().from("saltax"),
          {"製單編號", "所得人代號", "所得人姓名", "身份證號", "給付總額", "扣繳稅額", "給付淨額",
           "國內有無住所", "退職服務年", "退職服務月", "起始年", "起始月", "終止年", "終止月",
           "所得人地址"})) {
  certificates_->setVisibleRows(12);
  content(heading());
  content({{certificates_}});
  buttons({button("資料產生(&N)", [this] { build(); }).writes(),
           button("印表(&P)", [this] { h8扣繳憑單列印(this->context()).exec(); }),
           button("媒體申報(&M)", [this] { file(); }).writes(), cancelButton("關閉(&C)")});
  // take() must come before showYear(), because chosen() reads the year and company from these
  // variables.
  if (const auto latest = database().from("tax").last()) vars().take(*latest);
  showYear(chosen());
}

Rows h8所得扣繳憑單::heading() {
  const auto ofCompany = [this](const QString& label, const Name& name) {
    return relativefield(
        label, "own", [this] { return vars().values({"公司編號"}); }, name);
  };
  // The code is stored for listed_, not for chosen(): typing a year does not call showYear(), so
  // the boxes can be ahead of the list. The box is enabled only while listed_ has a value.
  const auto storeCode = [this] { setNumberingCode(database(), *listed_, vars().text("流水號起始碼")); };
  return {
      {box("所得給付年度", "年度").between(0, 9999),
       masterdata::companyList("公司編號", "公司編號").width(kCompanyListBytes).onChoose([this] {
         showYear(chosen());
       }),
       box("流水號起始碼", "流水號起始碼")
           .writes()
           .enabledWhen([this] { return listed_.has_value(); })
           .onChange(storeCode)},
      {ofCompany("統一編號", "統一編號"), ofCompany("稽徵機關", "所得稅稽徵機關"),
       ofCompany("所得稅媒體代號", "所得稅媒體代號"), ofCompany("扣繳義務人", "負責人")},
      {ofCompany("申報單位名稱", "公司名稱")},
      {ofCompany("申報單位地址", "公司地址").width(schema::table("own").field("公司地址").width)}};
}

void h8所得扣繳憑單::showYear(const TaxYear& year) {
  const auto numbering = database().from("tax").where(year.rows()).first();
  listed_ = numbering ? std::optional(year) : std::nullopt;
  vars().set({{"年度", year.年度},
              {"公司編號", year.公司編號},
              {"流水號起始碼", numbering ? numbering->text("流水號起始碼") : QString()}});
  // Without a tax row the condition matches nothing, and the list is empty.
  certificates_->setQuery(database().from("saltax").where(numbering ? year.rows() : Condition::never()));
}

void h8所得扣繳憑單::build() {
  const auto answer = 年度公司(context(), chosen().公司編號);
  if (!answer) return;
  const TaxYear year{answer->yyyy, answer->ownno};
  logerror errors;
  buildCertificates(database(), year, errors);
  // If showerr() returns true, the year shown before stays on view.
  if (!showerr(errors)) showYear(year);
}

void h8所得扣繳憑單::file() {
  showYear(chosen());  // What is filed is what is on view, also after another year was typed.
  refresh();
  writedisk0(context(), writeFilingFile(station(), chosen()));
}

}  // namespace qorin::payroll
