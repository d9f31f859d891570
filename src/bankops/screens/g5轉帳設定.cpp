#include "bankops/screens/g5轉帳設定.h"

#include "bankops/reports/transferlists.h"
#include "bankops/rules/transfers.h"

namespace qorin::bankops {

g5轉帳設定::g5轉帳設定(Context& context)
    : TransferForm(context, {.caption = "每期固定轉帳資料設定",
                             .dbf = "mediaset",
                             .key = {"轉帳人類別", "轉帳人代號", "摘要"}}) {
  const Rows holder = {
      {kindBox(), codeBox()},
      {fullWidthBox("轉帳戶名", [this] { nameTyped_ = true; }).onLeave([this] { nameLeft(); })},
      {shown("轉帳帳號:", "轉帳帳號").mask(kAccountMask), shown("統一編號:  身份證號:", "統一編號")},
  };
  editPage("資料維護", holder + entryRows());
  browsePage("瀏覽", {"轉帳人類別", "轉帳人代號", whole("mediaset", "轉帳戶名"), "轉帳帳號", "統一編號",
                      "交易金額", "摘要"});
  onPrint([this] { fnprint(medsetp(), [&] { return medsetpRows(database(), osystem()); }); });
}

// A template keeps a home-bank account with a wrong check digit, which no diskette takes. Another
// bank's account may pass that check by chance, and would pay a stranger.
bool g5轉帳設定::partnerByCode() {
  if (const auto found = partner()) {
    const bool atHomeBank = schema::isHomeBranch(found->text("行庫代號")) || refuse(kNotAtHomeBank);
    if (atHomeBank && !hasTransferableAccount(*found)) boxwow(kNotAHomeAccount);
    takeHolder(*found, atHomeBank ? found->text("帳號") : QString());
  }
  return true;
}

void g5轉帳設定::nameLeft() {
  if (!std::exchange(nameTyped_, false) && !row().isBlank("轉帳人代號")) return;
  if (findpartner() == Search::NoMatch) boxwow("無此交易對象");
  partnerByCode();
}

bool g5轉帳設定::beforesave() { return maySave(transferTemplateFault(row())); }

}  // namespace qorin::bankops
