/*
 * Asks for a kind of partner, a memo and perhaps an amount, and has generateTransfers append a
 * transfer for each matching template. A tick for all empties its list, and the empty text is what
 * the rules take as all.
 */
#include "bankops/screens/g3固定轉帳資料轉入.h"

#include "bankops/rules/payments.h"
#include "bankops/rules/transfers.h"
#include "bankops/screens/paymentform.h"
#include "schema/schema.h"

namespace qorin::bankops {

g3固定轉帳資料轉入::g3固定轉帳資料轉入(Context& context)
    : Form(context,
           {.caption = "固定轉帳資料轉入",
            .使用權限系統編碼 = kBankOperationsRight,
            .variables = schema::table("mediaset").only({"轉帳人類別", "摘要", "交易金額"}) +
                         Fields{L("全部類別"), L("全部摘要"), L("指定金額")}}) {
  // Kinds are gathered only from templates this user may see, so one that occurs on salaries alone
  // is not listed without the payroll right.
  const Query templates = database().from("mediaset").where(payrollFilter(osystem()));
  auto memos =
      oneOrAll(combo("摘要:", "摘要").offering("c_media", "轉帳摘要", "交易別").width(10), "全部摘要");
  memos.push_back(caption("若要新增摘要請於代碼管理新增"));
  content({
      oneOrAll(kindsInUse("轉帳人類別:", "轉帳人類別", templates).editable(), "全部類別"),
      memos,
      {box("交易金額:", "交易金額"), check("依指定之交易金額轉入", "指定金額")},
  });
  buttons({okButton([this] { generate(); }).writes(), cancelButton()});
}

std::vector<Item> g3固定轉帳資料轉入::oneOrAll(const Item& list, const char* tick) {
  // The field's name is copied into the handler, because `list` may be a temporary that is gone
  // when the tick changes. `tick` is kept as a bare pointer and has to outlive the form, as a
  // literal does.
  return {list.enabledWhen([this, tick] { return !vars().flag(tick); }),
          check(tick, tick).onChange([this, chosen = list->field] { vars().clear(chosen); })};
}

void g3固定轉帳資料轉入::generate() {
  TemplateChoice choice{vars().text("轉帳人類別"), vars().text("摘要")};
  // Without the tick the amount stays unset: if 500 is typed but not ticked, each template keeps
  // its own amount.
  if (vars().flag("指定金額")) choice.amount = vars().number("交易金額");
  generateTransfers(database(), osystem(), choice);
  // Comes after the transfers are stored, so exec() answers yes only when generateTransfers has
  // returned.
  accept();
}

}  // namespace qorin::bankops
