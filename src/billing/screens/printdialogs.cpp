/*
 * Lets the user narrow down vouchers, bills, statements or settlements and prints the result. Each
 * dialog gives fnprint() a report layout and a callback that fetches the rows, both built from the
 * boxes as they stand when the button is pressed. That way one open dialog can print several
 * selections in turn.
 */
#include "billing/screens/printdialogs.h"

#include "billing/reports/papers.h"
#include "billing/rules/lists.h"

namespace qorin::billing {

d1銷貨單列印::d1銷貨單列印(Context& context, const QString& number)
    : Form(context, {.caption = "銷貨單列印", .variables = {C("起號", 8), C("迄號", 8)}}) {
  // Both ends start at the given number, so printing at once covers that single voucher.
  vars().set({{"起號", number}, {"迄號", number}});
  const auto print = [this] {
    fnprint(出貨單(), [&] { return printedVouchers(database(), vars().text("起號"), vars().text("迄號")); });
  };
  content({{box("銷貨單起號:", "起號").inputMethod(false)}, {box("銷貨單迄號:", "迄號").inputMethod(false)}});
  buttons({button("列印(&P)", print), cancelButton()});
  setMinimumWidth(300);
}

VoucherListDialog::VoucherListDialog(Context& context, const Side& side)
    : SelectionDialog(context, side, side.isSales ? "銷貨一覽表列印" : "進貨一覽表列印") {
  // The base class has set both dates to today; this moves the start back, so on 31 March the
  // range opens as 1 March to 31 March.
  vars().set("起日", today().plusDays(-30));
  content({{box(labelOf(side.voucherDate), "起日"), caption("~"), box("", "迄日")}, companyItems()});
  printButtons([this] {
    // Of month() just the company counts here; the period comes from dates().
    fnprint(voucherListReport(side_, dates(), month().company), [&] {
      return voucherList(database(), side_, dates(), month().company);
    });
  });
}

BillSummaryDialog::BillSummaryDialog(Context& context, const Side& side)
    : SelectionDialog(context, side, side.isSales ? "應收帳單彙總表" : "應付帳單彙總表") {
  content({monthItems(), companyItems()});
  printButtons([this] {
    fnprint(billSummaryReport(side_, month()), [&] { return billSummary(database(), side_, month()); });
  });
}

StatementDialog::StatementDialog(Context& context, const Side& side)
    : SelectionDialog(context, side, side.partnerKind + "對帳單") {
  content({partnerItems(),
           companyItems(),
           {box("帳單年度:", "年度")},
           {box("帳單月份:", "月份").width(4).onLeave([this] { checkMonth(); })},
           {caption("* 空白代表全部")}});
  printButtons([this] {
    // Year and month are required, so the caption about blanks can apply to partner and company
    // alone.
    if (month().year == 0 || month().month == 0)
      return boxwow(side_.isSales ? "請指定年度月份" : "請指定帳單年月");
    fnprint(statementReport(side_, month()), [&] {
      return statements(database(), side_, month(), vars().text("對象"));
    });
  });
}

SettlementsDialog::SettlementsDialog(Context& context, const Side& side)
    : SelectionDialog(context, side, side.settling + "明細表") {
  // Both dates start as today, so an unchanged selection covers today's settlements.
  content({{box("起始日期:", "起日")}, {box("終止日期:", "迄日")}});
  printButtons([this] {
    fnprint(settlementsReport(side_, dates()), [&] { return settlements(database(), side_, dates()); });
  });
}

}  // namespace qorin::billing
