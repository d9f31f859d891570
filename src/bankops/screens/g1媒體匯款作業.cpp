/*
 * Offers the unsent remittances in a pick list, totals the ticked ones and turns them into a batch
 * for the diskette. MediaForm supplies the write and print buttons, and the overridden methods
 * give it the check, the batch and the list. The chosen date goes into both the batch and the
 * printed list, the company only into the list. Both boxes are locked once the diskette is
 * written, so that the list agrees with it.
 */
#include "bankops/screens/g1媒體匯款作業.h"

#include "bankops/reports/remittancelists.h"
#include "bankops/rules/payments.h"
#include "bankops/rules/remittancemedia.h"
#include "bankops/rules/remittances.h"
#include "bankops/screens/paymentform.h"
#include "shell/dialogs/getlist.h"

namespace qorin::bankops {
namespace {

Field total(Name name) { return N(std::move(name), 18); }

}  // namespace

g1媒體匯款作業::g1媒體匯款作業(Context& context)
    : MediaForm(
          context,
          {.caption = "媒體匯款作業",
           .使用權限系統編碼 = kBankOperationsRight,
           .variables = {D("匯款日期"), C("公司編號", 2).upper(), total("總匯款金額"), total("總手續費"),
                         total("總郵電費"), total("筆數"), total("總金額")},
           .nothingTicked = "未選取任何資料匯款,請重新選取"}) {
  vars().set("匯款日期", today());
  pickGrid(
      "rmtspick", "挑選",
      {"匯款編號",
       {"收款行庫", "付款行庫"},
       "匯款金額",
       "手續費",
       "郵電費",
       "收款人類別",
       "收款人帳號",
       whole("rmtspick", "收款人戶名"),
       whole("rmtspick", "申請人"),
       whole("rmtspick", "備註")},
      [this] { sumamt(); });
  picks().spread();
  content({
      {box("匯款日期:", "匯款日期").enabledWhen([this] { return !isWritten(); })},
      {&picks()},
      {totalsBlock(), companyBlock()},
  });
  buttons({picks().allButton(), picks().noneButton(), writeButton(), printButton(), cancelButton()});
  // Offered last, when the grid and the totals it feeds are in place. The rows are read once, so a
  // remittance stored while the dialog is open does not join them.
  picks().offer(unsentRemittances(database()).all());
}

Item g1媒體匯款作業::totalsBlock() {
  return group(
      "挑選合計",
      {
          {shown("匯款金額", "總匯款金額").width(14), shown("筆數", "筆數").width(8)},
          {shown("手續費", "總手續費").width(14), shown("郵電費", "總郵電費").width(8)},
          {shown("總金額", "總金額").width(14)},
      });
}

Item g1媒體匯款作業::companyBlock() {
  const auto companies = [this] {
    return PickList{"公司基本資料", database().from("own"), {"公司編號", "公司簡稱"}};
  };
  // A function and not a value, so that the fields below follow the company code as it changes.
  const auto key = [this] { return Values{vars()["公司編號"]}; };
  const Item code =
      box("公司編號:", "公司編號").lookup(help(*this, companies)).onLeave([this] { checkCompany(); });
  return group(
      "公司資料",
      {
          {code.enabledWhen([this] { return !isWritten(); })},
          {relativefield("名稱:", "own", key, "公司名稱")},
          {relativefield("統一編號:", "own", key, "統一編號"),
           relativefield("電    話:", "own", key, "電話一")},
      });
}

// Starts from zero at every tick instead of adding or taking away one row, so the totals cannot
// drift from the ticks.
void g1媒體匯款作業::sumamt() {
  // Over the rows in place: a copy of tens of thousands of them at every tick would keep the window.
  Decimal amount;
  Decimal fee;
  Decimal postage;
  int count = 0;
  for (const Row& row : picks().rows()) {
    if (!picks().isTicked(row)) continue;
    amount += row.number("匯款金額");
    fee += row.number("手續費");
    postage += row.number("郵電費");
    ++count;
  }
  // Only the finished sums are rounded, and the grand total is taken from the unrounded ones. Sums
  // of 100.4, 10.4 and 5.4 are shown as 100, 10 and 5, but their total of 116.2 as 116, so the
  // parts shown need not add up to it.
  const auto whole = [](Decimal sum) { return sum.rounded(0, Rounding::HalfAwayFromZero); };
  vars().set(
      {{"總匯款金額", whole(amount)},
       {"總手續費", whole(fee)},
       {"總郵電費", whole(postage)},
       {"筆數", count},
       {"總金額", whole(amount + fee + postage)}});
}

// An unknown code gives a blank row, whose id is 0; checkCompany tells a missing company by that.
Row g1媒體匯款作業::company() const { return database().findOrBlank("own", {vars()["公司編號"]}); }

// This warns and does no more: the code stays in its box. An empty code is caught first, so that
// it gets its own message and not the one about a company that is not on file.
void g1媒體匯款作業::checkCompany() {
  if (vars().isBlank("公司編號")) return boxwow("公司資料不可空白");
  if (company().id() == 0) boxwow("無此公司資料. 若未建檔, 請按<取消>退出本作業, 至基本資料-公司資料建檔!");
}

// A remittance sent without a date would never appear in a list.
bool g1媒體匯款作業::mayWrite() { return !vars().isBlank("匯款日期") || refuse("日期不可空白"); }

// The date is taken from the box at the moment of writing and applies to the whole batch, whatever
// dates the rows had.
MediaBatch g1媒體匯款作業::build(const RowSet& ticked, logerror& errors) {
  return remittanceBatch(database(), ticked, vars().date("匯款日期"), errors);
}

// Prints the batch that was written and not the present ticks.
void g1媒體匯款作業::print(const MediaBatch& written) {
  fnprint(rmt0(written, vars().date("匯款日期"), company()), [&] { return rmt0Rows(written); });
}

}  // namespace qorin::bankops
