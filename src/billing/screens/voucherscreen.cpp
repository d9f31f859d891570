/*
 * Edits and browses sales or purchase vouchers, with Side supplying the tables, field names and
 * labels. Amounts are worked out from the bottom up: recsum() sets the subtotal of a line, the
 * grid's total step adds the subtotals into 合計金額, and calc() derives the remaining sums of the
 * voucher. Leaving a quantity, price, discount or advance box, or changing the tax kind, sets off
 * the part of this chain that depends on it.
 */
#include "billing/screens/voucherscreen.h"

#include <QMenu>

#include "billing/rules/vouchers.h"
#include "billing/screens/printdialogs.h"
#include "masterdata/screens/lookups.h"
#include "shell/dialogs/getlist.h"

namespace qorin::billing {
namespace {

baseform::Settings settingsOf(Context& context, const Side& side) {
  // The setting is read when the screen is built; it decides whether a number is proposed by
  // newcode() or left to the user.
  const bool numbers = cfg(context.station.database()).flag(side.autoNumberSetting);
  return {
      .caption = side.voucherName,
      .dbf = side.vouchers,
      .key = {side.voucherNumber},
      .使用權限系統編碼 = side.voucherRight,
      .cviews = side.voucherView,
      .autoserialno = numbers ? baseform::Numbering::Proposed : baseform::Numbering::Typed,
      .start = baseform::Start::LastRow};
}

}  // namespace

VoucherScreen::VoucherScreen(Context& context, const Side& side)
    : baseform(context, settingsOf(context, side)), side_(side), lines_(makeLines()) {
  editPage("資料維護", heading() + Rows{{lines_}, {caption("F4.項次刪除")}} + amounts());
  browsePage("瀏覽", browseColumns(), {{linesList({"貨品編號", "品名規格", "數量", "單位", "單價", "小計"})}})
      ->spread();
  onPrint([this] { print(); });
}

Rows VoucherScreen::heading() {
  const Names partner = {side_.partnerCode};
  const Item number = keyBox(labelOf(side_.voucherNumber), side_.voucherNumber).inputMethod(false);
  const Item date = box(labelOf(side_.voucherDate), side_.voucherDate);
  const Item code =
      combo(labelOf(side_.partnerCode), side_.partnerCode)
          .offering(side_.partners, side_.partnerCode, "簡稱");
  const Item name = related("", side_.partners, partner, "簡稱");
  const Item company = masterdata::companyList("承辦公司:", "承辦公司");
  const Item companyName = related("", "own", {"承辦公司"}, "公司簡稱");
  const Item taxKind = options("稅別:", "稅額型態", kTaxKinds).onChange([this] { calc(); });
  // Purchases have no branch, delivery address or invoice number, so their heading ends here.
  if (!side_.isSales) return {{number, date}, {code, name, company, companyName}, {taxKind}};

  // The list is queried through a callback, so it follows the customer who is in the row when it
  // is opened.
  const Picker branch = help(*this, [this] {
    return PickList{"分支機構", branches(), {"分支機構", "送貨地址"}};
  });
  // In the order of the purchase screen: the partner before the company.
  return {
      {number, date},
      {code.editable().onChange([this] { takeOnlyBranch(); }), name,
       related("統一編號:", "cus", partner, "統一編號"), related("電話:", "cus", partner, "電話1")},
      {company.editable(), companyName, box("分支機構:", "分支機構").lookup(branch)},
      // A row of its own, so that the longest address is seen whole.
      {related("送貨地址:", "cusdept", {"客戶編號", "分支機構"}, "送貨地址").wholeWidth()},
      {box("發票號碼:", "發票號碼").inputMethod(false), taxKind},
  };
}

Rows VoucherScreen::amounts() {
  // Used for the two amounts that the user types; the other four are results and are merely shown.
  const auto typed = [this](const Name& field) {
    return box(labelOf(field), field).width(14).onLeave([this] { calc(); });
  };
  return {
      {shown("合計金額:", "合計金額"), typed("折讓金額"), shown("營業稅:", "營業稅")},
      {shown(labelOf(side_.due), side_.due), typed(side_.advance), shown(labelOf(side_.open), side_.open)}};
}

// Runs while lines_ is being initialised, so lines_ has no value yet. The lambdas capture this and
// read lines_ when they are called, which must not happen before the constructor has stored the
// grid.
grid1* VoucherScreen::makeLines() {
  const auto compute = [this] { lines_->compute(); };
  const auto total = [this] {
    // The total goes into the row before calc(), which works from the row: subtotals of 300 and
    // 200 give 合計金額 500.
    row().set("合計金額", draft().keptLines().sum("小計"));
    calc();
  };
  const Picker helpprod = masterdata::helpprod(
      *this, [this]() -> Row& { return *lines_->current(); }, side_.goodsPrice);
  // Stores the picked code in the line before computing, so that the computation sees it. If no
  // code comes back, the line stays as it was.
  const Picker goods = [=, this](const Value& current) {
    const auto code = helpprod(current);
    if (code) lines_->current()->set("貨品編號", *code);
    if (code) lines_->compute();
    return code;
  };
  // Remembers the code on entry, so that lookUpGoods() can tell on leaving whether it has changed.
  const Item code = box("貨品-F1", "貨品編號").lookup(goods).onEnter([this] {
    codeOnEntry_ = lines_->current()->text("貨品編號");
  });
  grid1* grid = linesGrid(
      {.criticalfield = "貨品編號", .recsum = [this] { recsum(); }, .scanmethod = total},
      {{side_.isSales ? "NO" : "NO.", "項次"},
       code.onLeave([this] { lookUpGoods(); }),
       "品名規格",
       box("數量", "數量").onLeave(compute),
       "單位",
       box("單價", "單價").onLeave(compute),
       "小計"});
  grid->setVisibleRows(7);
  return grid;
}

GridColumns VoucherScreen::browseColumns() {
  GridColumns columns = {
      side_.voucherNumber, side_.voucherDate, relatedColumn("承辦公司", "own", {"承辦公司"}, "公司簡稱"),
      relatedColumn(side_.partnerKind, side_.partners, {side_.partnerCode}, "簡稱")};
  // Sales get two further columns, placed between the partner and the amounts.
  if (side_.isSales) {
    columns.insert(columns.end(),
                   {relatedColumn("送貨地址", "cusdept", {"客戶編號", "分支機構"}, "送貨地址"), "發票號碼"});
  }
  columns.insert(columns.end(), {"合計金額", "折讓金額", "營業稅", side_.due, side_.advance, side_.open});
  return columns;
}

void VoucherScreen::newinit() { row().set({{side_.voucherDate, today()}, {"稅額型態", kTaxable}}); }

QString VoucherScreen::newcode() {
  const Date date = row().date(side_.voucherDate);
  // The number is built from the voucher's own date, or from today's while that date is blank.
  return newkeycode(database().from(side_.vouchers), side_.voucherNumber, date.isEmpty() ? today() : date);
}

Query VoucherScreen::branches() const {
  return database().from("cusdept").where(field("客戶編號") == row()["客戶編號"]);
}

void VoucherScreen::takeOnlyBranch() {
  // Two rows are enough to tell a single branch from several: a customer with five yields two
  // here. With none or several, 分支機構 is left as it is.
  const RowSet found = branches().head(2);
  if (found.size() == 1) row().set("分支機構", found.front()["分支機構"]);
}

void VoucherScreen::lookUpGoods() {
  Row& line = *lines_->current();
  if (line.isBlank("貨品編號")) return;
  // Entering with A01 and leaving with A01 gives false, leaving with B02 gives true. A code picked
  // from the list counts as changed too, since codeOnEntry_ still holds the one found on entry.
  const bool isOtherCode = line.text("貨品編號") != codeOnEntry_;
  if (const auto goods = database().find("pro", {line["貨品編號"]})) {
    takeGoods(side_, *goods, line, isOtherCode);
  } else {
    boxwow("無此貨號");
  }
  // Runs for an unknown code as well, after the message, but not when the code is unchanged.
  if (isOtherCode) lines_->compute();
}

void VoucherScreen::recsum() {
  const auto amount = lineAmount(*lines_->current());
  // lineAmount() gives no value when the product is too large; the message appears and 小計 keeps
  // its previous value.
  amount ? lines_->current()->set("小計", *amount) : boxwow("數量*單價, 數值太大");
}

// The qualifier is needed: a plain calc would find this member, which takes no arguments.
void VoucherScreen::calc() { billing::calc(side_, row()); }

void VoucherScreen::print() {
  bool wantsVoucher = false;
  if (side_.isSales) {
    QMenu menu(this);
    QAction* voucher = menu.addAction("銷貨單列印");
    menu.addSeparator();
    menu.addAction("銷貨一覽表");
    menu.setActiveAction(voucher);
    const QAction* chosen = menu.exec(QCursor::pos());
    // Dismissing the menu yields null, and nothing is printed.
    if (!chosen) return;
    wantsVoucher = chosen == voucher;
  }
  // Purchases skip the menu, so wantsVoucher stays false and they go straight to the list dialog.
  wantsVoucher ? d1銷貨單列印(context(), row().text("出貨單號")).exec()
               : VoucherListDialog(context(), side_).exec();
}

}  // namespace qorin::billing
