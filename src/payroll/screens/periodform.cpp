/*
 * Supplies the shared base of the dialogs that ask for a pay period: its variables, their starting
 * values, ready-made rows and the way to the printer.
 */
#include "payroll/screens/periodform.h"

#include "masterdata/screens/lookups.h"

namespace qorin::payroll {

namespace {

// Runs before the Form base is built, so that the period variables exist when the constructor sets
// them; a dialog's own variables stay in front.
Form::Settings withPeriod(Form::Settings settings) {
  settings.variables =
      settings.variables +
      Fields{N("年度", 4).plain(),     N("月份", 2),         N("發薪序次", 1),
             C("公司編號", 2).upper(), C("起號", 6).upper(), C("迄號", 6).upper()};
  return settings;
}

}  // namespace

PeriodForm::PeriodForm(Context& context, Settings settings) : Form(context, withPeriod(std::move(settings))) {
  vars().set({{"年度", today().rocYear()}, {"月份", today().month()}, {"發薪序次", 1}});
  setMinimumWidth(340);
}

std::vector<Item> PeriodForm::companyRow(const QString& label, const QString& note) {
  const auto key = [this] { return Values{company()}; };
  std::vector<Item> row = {
      masterdata::companyList(label, "公司編號").withBlank().editable().width(kCompanyListBytes),
      relativefield("", "own", key, "公司簡稱")};
  if (!note.isEmpty()) row.push_back(caption(note));
  return row;
}

std::vector<Item> PeriodForm::codeRangeRow(const QString& label) {
  return {box(label, "起號"), caption("~"), box("", "迄號")};
}

void PeriodForm::print(const std::function<Printout()>& gather) {
  const Printout printout = asLongJob(gather);
  fnprint(printout.report, printout.rows);
}

bool PeriodForm::isComplete(const Names& variables, const QString& warning) const {
  // The warning is reached only when a variable is blank, since || stops at true; an empty list of
  // names passes.
  return std::ranges::none_of(variables, [this](const Name& name) { return vars().isBlank(name); }) ||
         refuse(warning);
}

}  // namespace qorin::payroll
