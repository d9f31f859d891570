/*
 * Builds the printouts drawn from the pay records in `salmon`, and a blank bank form headed with a
 * company's data from `own`. Each public function returns a layout with its rows; the layout's
 * callbacks run after the function has returned, so they hold copies of what they need. Payslips
 * and paged lists take their items from one shared source, slots first and fixed fields after. The
 * paged lists turn a record into one row per page of items, and these must be sorted by page
 * before they are grouped. The yearly list turns monthly totals into one row per company and
 * employee.
 */
#include "payroll/reports/payprints.h"

#include "payroll/rules/slots.h"
#include "platform/values/big5.h"
#include "schema/schema.h"

namespace qorin::payroll {
namespace {

using namespace report;

// Decides both where the constructor of PagedList breaks a page and how many amount fields rows()
// declares, so the two cannot drift apart.
constexpr int kColumnsOnAPage = 16;
// Counted in Big5 bytes, of which a Chinese character takes two: a list heading keeps four
// characters and a payslip heading five.
constexpr int kListHeadingBytes = 8;
constexpr int kPayslipHeadingBytes = 10;

/// An amount of a pay record, under its heading.
struct PayItem {
  // Implicit, so that plain lists of literals convert to items; the text then serves both as the
  // heading and as the field to read.
  PayItem(const char* name) : heading(name), field(name) {}
  PayItem(QString heading, Name field) : heading(std::move(heading)), field(std::move(field)) {}

  QString heading;  ///< Empty for a slot without a name.
  Name field;
};
using PayItems = std::vector<PayItem>;

struct Sides {
  PayItems earned;
  PayItems deducted;
};

// Every slot whose group is not Deduction goes to the earned side, so a further group would print
// as earnings until it is handled here. Slots without a name stay in with an empty heading, and
// each caller decides what to do with them.
Sides payItems(Database& database, int headingBytes) {
  Sides sides;
  for (const Slot& slot : readSlots(database)) {
    PayItems& side = slot.group == SlotGroup::Deduction ? sides.deducted : sides.earned;
    side.emplace_back(big5::left(slot.name, headingBytes), slot.code);
  }
  sides.earned.insert(sides.earned.end(), {"加班費", "全勤獎金"});
  sides.deducted.insert(sides.deducted.end(), {"勞保費", "健保費", "所得稅"});
  return sides;
}

/// By company and employee, each with its company's name and its employee's name and account.
RowSet payRecords(Database& database, const Condition& which) {
  // The company leads the order because the payslips are grouped by it; within an employee the
  // runs follow in time.
  const RowSet records =
      database.from("salmon")
          .where(which)
          .orderBy({"公司編號", "員工代號", "年度", "月份", "發薪序次"})
          .all();
  // The inner join goes first and drops the records of employees who are not on file, so neither
  // payslips nor paged lists show them.
  const RowSet joined = withCompanyNames(database, withEmployees(database, records, {"姓名", "薪資帳號"}));
  // A lead field's name is also its printed heading in PagedList, so the account is copied under
  // the shorter name that the monthly list uses.
  return joined.extended({C("帳號", 14)}, [](Row& row) { row.set("帳號", row["薪資帳號"]); });
}

/// An amount that is still in a slot without a name counts in the totals, so the slip shows it.
std::vector<std::vector<Cell>> slipEntries(const Row& record, const PayItems& items) {
  std::vector<std::vector<Cell>> entries;
  for (const PayItem& item : items) {
    // A named item prints even when its amount is blank. Only a slot that lacks both name and
    // amount is left out.
    if (item.heading.isEmpty() && record.isBlank(item.field)) continue;
    entries.push_back({text(item.heading.isEmpty() ? "保留" : item.heading), value(record, item.field)});
  }
  return entries;
}

Lines payslip(const Row& record, const Sides& sides) {
  Lines lines = {
      gap(2),
      // A company's full name takes 30 characters, which would wrap beside the run at 3 to 2.
      plain({text(companyName(record), 7).bold().size(12),
             text(PayRun::of(record).printed() + " 薪資單", 3).right().bold()}),
      labelled({{"員工代號", record.text("員工代號")},
                {"姓名", record.text("姓名")},
                {"薪資帳號", record.text("帳號")}}),
      gap(1.5), boxes({label("應領項目"), label("金額"), label("扣款項目"), label("金額")})};
  auto earned = slipEntries(record, sides.earned);
  auto deducted = slipEntries(record, sides.deducted);
  const size_t count = std::max(earned.size(), deducted.size());
  // Pads the shorter side with pairs of empty cells, so that the loop can index both sides alike.
  // With 9 earnings and 6 deductions, the last three rows have empty boxes on the right.
  for (auto* side : {&earned, &deducted}) side->resize(count, std::vector<Cell>(2));
  for (size_t i = 0; i < count; ++i)
    lines.push_back(boxes({earned[i][0], earned[i][1], deducted[i][0], deducted[i][1]}));
  // The totals are read from the record, not added up from the entries above.
  const Lines totals = {
      boxes({label("應領總額"), value(record, "應領總額").bold(), label("扣款總額"),
             value(record, "扣款總額").bold()}),
      boxes(
          {label("實付薪資").bold(), value(record, "實付薪資").bold().size(13), label("員工簽收"), text("")},
          12)};
  return lines + totals + cutLine();
}

/// The lists that show the pay items side by side, sixteen to a page.
class PagedList {
 public:
  /// Each line begins with the fields `lead`.
  PagedList(Database& database, std::vector<std::pair<Name, qreal>> lead) : lead_(std::move(lead)) {
    const Sides sides = payItems(database, kListHeadingBytes);
    // Earnings, deductions and totals run on without a page break between them. With 20 earnings,
    // 10 deductions and the 3 totals, the 33 items fill pages of 16, 16 and 1. The totals are
    // always there, so at least one page exists.
    for (const PayItems& items :
         {sides.earned, sides.deducted, PayItems{"應領總額", "扣款總額", "實付薪資"}}) {
      for (const PayItem& item : items) {
        // Unlike on the payslip, a slot without a name gets no column here, even when it holds an
        // amount.
        if (item.heading.isEmpty()) continue;
        if (pages_.empty() || pages_.back().size() == kColumnsOnAPage) pages_.emplace_back();
        pages_.back().push_back(item);
      }
    }
  }

  /// One row for each record and page.
  RowSet rows(const RowSet& records, const Names& kept) const {
    // Later steps see only these rows and not the records, so `kept` must name the lead fields,
    // the grouping field and the two company fields that companyName reads. `pageno` is one
    // character wide, which is enough for nine pages or 144 items.
    Fields fields = Fields{C("pageno", 1)} + records.table().only(kept);
    for (int place = 0; place < kColumnsOnAPage; ++place) fields.push_back(N(amountField(place), 10));
    RowSet tmpData(fields);
    for (const Row& record : records) {
      for (size_t page = 0; page < pages_.size(); ++page) {
        Row& row = tmpData.append(record);
        row.set("pageno", QString::number(page + 1));
        // On a page that is not full the remaining amount fields stay unset; withAmounts stops at
        // the page's last item and does not read them.
        for (int place = 0; const PayItem& item : pages_[page])
          row.set(amountField(place++), record[item.field]);
      }
    }
    return tmpData;
  }

  /// The rows that agree in `by` share their sheets, which `above` introduces.
  Report report(Report base, const Name& by, const Band& above) const {
    base.companyOf = companyName;
    base.orientation = QPageLayout::Landscape;
    base.points = 8;
    // The page number is part of the key, so each page of items gets its own sheets, headings and
    // totals. The callbacks capture `*this` by value because the list is a local variable of the
    // function that returns the report.
    base.groups.push_back(
        {.by = {by, "pageno"},
         .head = [*this, above](
                     const Scope& scope) { return (above ? above(scope) : Lines()) + heads(scope.row()); },
         .foot = [*this](const Scope& scope) { return totals(scope); },
         .newPage = true});
    base.detail = [*this](const Scope& scope) { return line(scope); };
    return base;
  }

 private:
  // Places count from 0 and the numbered fields from 1, so place 0 is the field with number 1.
  static Name amountField(int place) { return schema::numbered("fd", place + 1); }
  // Turns the printed page number back into an index: "2" finds pages_[1]. A number outside the
  // pages makes at() throw.
  const PayItems& itemsOf(const Row& row) const { return pages_.at(row.text("pageno").toInt() - 1); }

  Lines heads(const Row& row) const {
    std::vector<Cell> cells;
    for (const auto& [name, weight] : lead_) cells.push_back(label(name.text(), weight).bold());
    for (const PayItem& item : itemsOf(row)) cells.push_back(label(item.heading).bold());
    for (Cell& cell : cells) cell.wraps = false;
    return {boxes(cells)};
  }

  // Shared by line() and totals(): the sum over the scope is a record's own amount in the one and
  // the group's total in the other.
  std::vector<Cell> withAmounts(std::vector<Cell> cells, const Scope& scope) const {
    for (int place = 0; place < int(itemsOf(scope.row()).size()); ++place)
      cells.push_back(amount(scope.sum(amountField(place))));
    return cells;
  }

  Lines line(const Scope& scope) const {
    std::vector<Cell> cells;
    for (const auto& [name, weight] : lead_)
      cells.emplace_back(value(scope.row(), name, weight).centred()).wraps = false;
    return {boxes(withAmounts(cells, scope))};
  }

  Lines totals(const Scope& scope) const {
    // The caption takes the joint width of the lead columns, so that the totals stand under their
    // amounts; in the monthly list that is 1 + 1.2 + 1.6 = 3.8. The count is one of records, since
    // a group holds a single page and a record has one row on it.
    qreal leadWeight = 0;
    for (const auto& [name, weight] : lead_) leadWeight += weight;
    std::vector<Cell> cells =
        withAmounts({text(QString("合計  (共 %1 筆)").arg(scope.count()), leadWeight)}, scope);
    for (Cell& cell : cells) cell = cell.bold();
    return {boxes(cells)};
  }

  std::vector<std::pair<Name, qreal>> lead_;
  std::vector<PayItems> pages_;
};

Lines applicationForm(const Row& company, const QString& bankName) {
  constexpr int kEmptyLines = 12;
  const std::vector<Cell> heads = {
      label("序號", 1),       label("異動別", 5),     label("員工代號", 2),  label("姓名", 2.5),
      label("身份證字號", 3), label("薪資帳號", 3.5), label("生效日期", 2.5)};
  Lines lines = {
      plain({text("申請日期: 中華民國　　　年　　　月　　　日").right()}),
      boxes({label("公司名稱", 2), value(company, "公司名稱", 8), label("統一編號", 2),
             value(company, "統一編號", 3)}),
      boxes({label("公司地址", 2), value(company, "公司地址", 8), label("電話", 2),
             value(company, "電話一", 3)}),
      boxes({label("負責人", 2), value(company, "負責人", 8), label("聯絡人", 2), text("", 3)}),
      gap(2),
      plain({text("本公司委託　貴行辦理員工薪資轉帳，茲有下列員工異動，請惠予辦理。")}),
      gap(2),
      boxes(heads)};
  for (int number = 1; number <= kEmptyLines; ++number) {
    std::vector<Cell> cells;
    // Takes its widths from the headings, so a changed heading weight carries over to the empty
    // lines.
    for (const Cell& head : heads) cells.push_back(text("", head.weight).centred());
    cells[0].text = QString::number(number);
    cells[1].text = "□新增 □變更 □終止";
    lines.push_back(boxes(cells, 10));
  }
  return lines + Lines{gap(3), plain({text("此　致")}), plain({text("　　" + bankName).bold().size(12)})} +
         signatures({"公司印鑑", "負責人印鑑", "銀行經辦", "銀行主管"});
}

}  // namespace

Printout payslips(Database& database, const PayRun& run, const Selection& selection) {
  // Read once for all slips, then copied into the callback, which outlives this function.
  const Sides sides = payItems(database, kPayslipHeadingBytes);
  return {
      {.name = "salmon",
       .title = "員工薪資單",
       .selection = {run.printed()},
       .groups = {byCompany()},
       .detail = [sides](const Scope& scope) { return payslip(scope.row(), sides); }},
      payRecords(database, run.records() && selection.rows())};
}

Printout monthlyPayList(Database& database, const PayRun& run, const QString& company) {
  const Selection selection{company};
  const PagedList list(database, {{"員工代號", 1}, {"姓名", 1.2}, {"帳號", 1.6}});
  RowSet rows = list.rows(
      payRecords(database, run.records() && selection.rows()),
      {"公司編號", "公司名稱", "員工代號", "姓名", "帳號", "年度", "月份", "發薪序次"});
  // The rows arrive record by record with their pages in turn: A1, A2, B1, B2. Sorting brings them
  // to A1, B1, A2, B2, so each page's group is in one piece. The employee is not in the key, so
  // the order within a page relies on equal rows keeping their places.
  rows.sortBy({"公司編號", "pageno"});
  const auto approval = [](const Scope&) { return signatures({"核准", "主管", "會計", "製表"}); };
  // This group by company alone stands ahead of the one by company and page that report() adds, so
  // the signatures close a company and not each of its pages.
  const Report base = {
      .name = "salmon4",
      .title = "月薪發放清單",
      .selection = QStringList{run.printed()} + selection.printed(),
      .groups = {{.by = {"公司編號"}, .foot = approval}}};
  return {list.report(base, "公司編號", {}), std::move(rows)};
}

Printout personalSummary(Database& database, const Month& first, int lastMonth, const Selection& selection) {
  const PagedList list(database, {{"公司編號", 1}, {"月份", 0.7}, {"發薪序次", 1}});
  const Condition months = field("年度") == first.年度 && field("月份").between(first.月份, lastMonth);
  RowSet rows = list.rows(
      payRecords(database, months && selection.rows()),
      {"公司編號", "公司名稱", "員工代號", "姓名", "年度", "月份", "發薪序次"});
  // Grouped by employee and not by company, so someone paid by two companies has both on the same
  // sheets; the company code is a lead column to tell them apart.
  rows.sortBy({"員工代號", "pageno"});
  const QString period = QString("區間: %1 至 %2 月").arg(first.printed()).arg(lastMonth);
  const auto employee = [](const Scope& scope) {
    return Lines{plain(
        {text("員工: " + scope.row().text("員工代號") + u' ' + scope.row().text("姓名")).bold().size(11)})};
  };
  const Report base = {
      .name = "h6個人薪資總表",
      .title = "個人薪資總表",
      .selection = QStringList{period} + selection.printed()};
  return {list.report(base, "員工代號", employee), std::move(rows)};
}

Printout yearlyPayList(Database& database, int year, const QString& company) {
  // The month less one is the index: month 3 goes to `三月` at index 2. The last entry is the sum
  // across the row.
  static const Names amounts = {
      "一月", "二月", "三月", "四月",   "五月",   "六月", "七月",
      "八月", "九月", "十月", "十一月", "十二月", "合計"};
  const Selection selection{company};
  // The overall total is printed only when all companies are; for a single company it would repeat
  // that company's own total.
  Report report = {
      .name = "年度薪資",
      .title = "年度員工薪資一覽表",
      .companyOf = companyName,
      .selection = QStringList{QString("年度: %1").arg(year)} + selection.printed(),
      .orientation = QPageLayout::Landscape,
      .groups = {byCompany()},
      .columns = {"員工代號", "姓名"},
      .total = company.isEmpty() ? "總計" : ""};
  Fields fields = {C("公司編號", 2), C("公司簡稱", 16), C("員工代號", 6), C("姓名", 10)};
  for (const Name& name : amounts) {
    fields.push_back(N(name, 10));
    report.columns.push_back(Column(name).total());
  }

  // The limits on the month protect the index into `amounts`: month 0 would fall before the list,
  // and month 13 would land in `合計`.
  const Condition paid =
      field("年度") == year && field("月份").between(1, 12) && field("實付薪資") > 0 && selection.rows();
  // Adds up the runs of a month, so an employee has at most one row per company and month.
  const RowSet months =
      database.from("salmon").where(paid).totals({"公司編號", "員工代號", "月份"}, {"實付薪資"});
  Related companies(database, "own");
  RowSet rows(fields);
  for (const Row& month : withEmployees(database, months, {"姓名"})) {
    const Row& own = companies({month["公司編號"]});
    if (own.id() == 0) continue;
    // Compares with the last row only, which relies on the months of one company and employee
    // arriving next to each other.
    if (rows.isEmpty() || compare(rows.back(), month, {"公司編號", "員工代號"}) != 0)
      rows.append(month).set("公司簡稱", own["公司簡稱"]);
    Row& row = rows[rows.size() - 1];
    // The month is set and the sum grows: 30000 in month 1 and 32000 in month 2 leave 62000 in
    // `合計`.
    row.set({{amounts[month.integer("月份") - 1], month["實付薪資"]},
             {"合計", row.number("合計") + month.number("實付薪資")}});
  }
  return {std::move(report), withCompanyNames(database, rows)};
}

// The form is addressed to the bank, so the bank's name stands where other reports have the
// company. A code that is not in `own` gives no rows.
Printout staffChangeApplication(Database& database, const QString& company, const QString& bankName) {
  return {{.name = "mediasaly",
           .title = "薪資轉帳員工異動申請書",
           .company = bankName,
           .detail = [bankName](const Scope& scope) { return applicationForm(scope.row(), bankName); }},
          database.from("own").where(field("公司編號") == company).all()};
}

}  // namespace qorin::payroll
