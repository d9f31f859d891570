/*
 * Builds the printout of yearly salary withholding certificates. certificatePrint selects the rows
 * of saltax by year, company and certificate number and adds the company's fields and the income
 * code to them. The report starts a new page for each company and certificate number.
 * certificateSheet draws a row as two copies with a cut line between them, which differ in their
 * purpose line alone.
 */
#include "payroll/reports/certificateprint.h"

namespace qorin::payroll {
namespace {

using namespace report;

// The numbers passed to labels and entries are relative widths. A row of values needs the same
// widths as the labels above it to line up, as with 3, 2, 2, 1 for the period, year, service and
// error mark.
Lines certificateCopy(const Row& row, const QString& purpose) {
  // A blank field gives an empty box. Trimming lets centring go by the visible text.
  const auto entry = [&](const Name& name, qreal weight) {
    return text(row.isBlank(name) ? "" : row.printed(name).trimmed(), weight);
  };
  const auto money = [&](const Name& name) { return value(row, name).bold().size(13); };
  // The four values are filled in by one arg() call, so their order must follow %1 to %4: 112, 1,
  // 112 and 12 read as January to December of year 112.
  const QString period =
      QString("自 %1 年 %2 月至 %3 年 %4 月")
          .arg(row.printed("起始年"), row.printed("起始月"), row.printed("終止年"), row.printed("終止月"));
  // Takes just the text of the entries, so their weight has no effect here. Padding to four
  // characters keeps the units in place: 5 becomes three spaces and a 5, and a blank becomes four
  // spaces.
  const QString service =
      entry("退職服務年", 1).text.rightJustified(4) + " 年 " + entry("退職服務月", 1).text.rightJustified(4) +
      " 月";
  return {
      gap(2),
      plain({text(row.printed("年度") + " 年度各類所得扣繳暨免扣繳憑單", 3).bold().size(12),
             text(purpose, 2).right()}),
      boxes({label("扣繳單位統一編號"), label("稽徵機關"), label("製單編號"), label("格式代號及所得類別")}),
      boxes({entry("統一編號", 1).centred(), entry("所得稅稽徵機關", 1).centred(),
             entry("製單編號", 1).centred(), text(row.text("格式") + " 薪資").centred()},
            8),
      boxes({label("所得人姓名"), label("國民身分證統一編號"), label("所得人代號"), label("國內有無住所")}),
      boxes({entry("所得人姓名", 1).centred(), entry("身份證號", 1).centred(),
             entry("所得人代號", 1).centred(), entry("國內有無住所", 1).centred()},
            8),
      boxes({label("所得人地址"), entry("所得人地址", 3)}, 8),
      boxes({label("所得所屬年月", 3), label("所得給付年度", 2), label("退職服務年資", 2),
             label("錯誤註記", 1)}),
      boxes({text(period, 3).centred(), entry("年度", 2).centred(), text(service, 2).centred(),
             entry("錯誤註記", 1).centred()},
            8),
      boxes({label("給付總額 (A)"), label("扣繳稅額 (B)"), label("給付淨額 (A - B)")}),
      boxes({money("給付總額"), money("扣繳稅額"), money("給付淨額")}, 10),
      boxes({label("扣繳單位名稱"), entry("公司名稱", 3)}),
      boxes({label("扣繳單位地址"), entry("公司地址", 3)}),
      boxes({label("扣繳義務人"), entry("負責人", 1), label("扣繳單位蓋章"), text("")}, 14),
  };
}

Lines certificateSheet(const Scope& scope) {
  return certificateCopy(scope.row(), "第一聯 收執聯: 交所得人保存") + cutLine() +
         certificateCopy(scope.row(), "第二聯 存根聯: 扣繳單位存查");
}

}  // namespace

Printout certificatePrint(Database& database, const TaxYear& year, const QString& first,
                          const QString& last) {
  // All three conditions must hold, and isOrAll lets the same query serve one company or all of
  // them.
  const Condition chosen =
      field("年度") == year.年度 && field("公司編號").isOrAll(year.公司編號) &&
      field("製單編號").between(first, last);
  Related companies(database, "own");
  // The saltax row already has 公司編號, so adding it again would double the column.
  const Fields ofCompany = database.table("own").without({"公司編號"});
  // Copies the company's fields into the row, so that the layout can read everything from one
  // place. It refers to local variables and must not be kept beyond this call.
  const auto addCompany = [&](Row& row) {
    const Row& company = companies({row["公司編號"]});
    for (const Field& each : ofCompany) row.set(each.name, company[each.name]);
    row.set("格式", kSalaryIncome);
  };
  return {
      {.name = "所得扣繳憑單",
       .title = "所得扣繳憑單",
       .selection = {QString("所得給付年度: %1").arg(year.年度)},
       .groups = {{.by = {"公司編號", "製單編號"}, .newPage = true}},
       .detail = certificateSheet},
      database.from("saltax").where(chosen).all().extended(ofCompany + Fields{C("格式", 2)}, addCompany)};
}

}  // namespace qorin::payroll
