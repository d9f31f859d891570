/*
 * Tests the pickers for partners, bank branches, accounts, memos and goods from a form made for
 * the purpose. The fixture seeds three partners and opens that form; a test then clicks a box,
 * presses F1 and works in the picker. The answer is read from the form's row through held(), not
 * from the boxes, so it shows what a pick really wrote. The quick add of a partner and the right
 * it needs are tested here as well.
 */
#include "masterdata/screens/lookups.h"

#include "support/driver.h"

namespace qorin::test {
namespace {

using namespace masterdata;

/// Places the lookups as the screens of the other subsystems do.
class Payment : public Form {
 public:
  // Field widths matter: 帳號 holds 11 characters, so the 14 digits of partner A2 do not fit and the
  // field is left empty.
  explicit Payment(Context& context)
      : Form(context,
             {.caption = "付款",
              .variables = {C("類別", 10), C("代號", 6), C("行庫", 7), C("帳號", 11), C("帳戶", 2),
                            C("支存", 2), C("摘要", 8), C("交易別", 4), C("貨品", 6), C("品名規格", 40),
                            C("單位", 6), N("單價", 9, 2)}}) {
    // The partner box moves the focus on after a pick. The second account box lists just accounts
    // of kind 支存, and the goods box takes its price from 進價 instead of 單價. The goods picker gets
    // the row through a function, called when it is needed.
    content({
        {box("代號", "代號").lookup(ctrl(*this, vars(), {"類別", "行庫", "帳號"})).sendtabkey(),
         shown("類別", "類別")},
        {box("行庫", "行庫").lookup(helpbanks(*this)), shown("帳號", "帳號")},
        {box("帳戶", "帳戶").lookup(bank(*this)), box("支存", "支存").lookup(bank(*this, "支存"))},
        {box("摘要", "摘要").lookup(help摘要(*this, vars()))},
        {box("貨品", "貨品")
             .lookup(helpprod(
                 *this, [this]() -> Row& { return vars(); }, "進價"))},
    });
  }
};

class Lookups : public ScreenTest {
 protected:
  Lookups() {
    add("ctrl",
        {{"交易對象", "客戶"},
         {"代號", "A1"},
         {"名稱", "晨星文具"},
         {"行庫代號", "8880010"},
         {"帳號", "00120000019"}});
    add("ctrl",
        {{"交易對象", "客戶"},
         {"代號", "A2"},
         {"名稱", "晨光電器"},
         {"行庫代號", "8810017"},
         {"帳號", "12345678901234"}});
    add("ctrl", {{"交易對象", "廠商"}, {"代號", "S1"}, {"名稱", "禾豐五金"}});
    ui.run([this] {
      window.open("付款", [this] {
        auto form = std::make_unique<Payment>(context);
        // The row belongs to the form, which is handed over to the window; the pointer is good
        // only while the form is open.
        payment = &form->vars();
        return form;
      });
    });
  }

  void lookUp(const QString& caption) {
    ui.click(caption);
    ui.key(Qt::Key_F1);
  }
  // Joins the printed values with bars, so a field left empty still shows as a gap between them.
  QString held(const Names& fields) const {
    QStringList texts;
    for (const Name& name : fields) texts << payment->printed(name);
    return texts.join(u'|');
  }
  QString partner() const { return held({"類別", "代號", "行庫", "帳號"}); }

  Context context{station, window, printers};
  Row* payment = nullptr;
};

TEST_F(Lookups, ThePartnerPickerAnswersOnlyWhatTheUserMovedTo) {
  lookUp("代號");
  ui.alt('N');
  EXPECT_EQ(ui.ok(), "交易對象別不可空白");
  // Enter without having moved picks nothing, although the list is open; a partner must be chosen
  // on purpose.
  ui.type("\n");
  EXPECT_EQ(partner(), "|||");
  EXPECT_EQ(ui.focused(), "代號");

  ui.key(Qt::Key_F1);
  ui.key(Qt::Key_Down);
  ui.screenshot("交易對象挑選");
  ui.type("\n");
  EXPECT_EQ(partner(), "客戶|A1|8880010|00120000019");
  EXPECT_EQ(ui.focused(), "行庫");

  lookUp("代號");
  ui.key(Qt::Key_Down);
  ui.type("\n");
  EXPECT_EQ(partner(), "客戶|A2|8810017|") << "an account is never cut";

  lookUp("代號");
  ui.key(Qt::Key_Down);
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(held({"代號"}), "A2");
  // The arrow keys cross from one kind to the next: after customer A2 comes supplier S1. S1 has no
  // bank or account, so those fields are emptied and do not keep the values of A2.
  lookUp("代號");
  ui.key(Qt::Key_Down);
  ui.click("確定(Enter)");
  EXPECT_EQ(partner(), "廠商|S1||");
}

TEST_F(Lookups, PartnersAreFoundByTheStartOfTheirNameWithinTheKind) {
  payment->set("類別", "客戶");
  lookUp("代號");
  // 禾 begins the name of supplier S1, but the kind is set to customers, so nothing is found.
  ui.fill("以交易對象名稱搜尋", "禾");
  EXPECT_EQ(ui.ok(), "查無此交易對象");
  ui.type("晨\n");
  // The matches stand in the order of their names, which puts A2 before A1.
  EXPECT_EQ(ui.rows(), (QStringList{"A2|晨光電器", "A1|晨星文具"}));
  ui.key(Qt::Key_Escape);
  // The leading blank is ignored, and as one partner alone matches it is picked straight away.
  ui.fill("以交易對象名稱搜尋", " 晨星");
  EXPECT_EQ(held({"代號"}), "A1");
}

TEST_F(Lookups, TheQuickAddWritesPartnerAndMasterAndPicksIt) {
  // A master row without a partner: the quick add has to fill in this row, not insert a second
  // one. It keeps the short name and postal code and takes over the full name, branch and account.
  add("cus", {{"客戶編號", "C"}, {"簡稱", "舊名"}, {"郵遞區號", "104"}});
  payment->set("類別", "客戶");
  lookUp("代號");
  ui.alt('N');
  ui.type("a1\t");
  EXPECT_EQ(ui.ok(), "本代號(A1)已建檔");
  ui.type("c");
  ui.alt('Y');
  EXPECT_EQ(ui.ok(), "欄位不可空白");
  ui.fill("名稱", "青田商行");
  ui.type("7770001\t123\t12345678\t");
  EXPECT_EQ(ui.ok(), "統一編號錯誤");
  ui.screenshot("交易對象新增");
  ui.alt('Y');
  EXPECT_EQ(partner(), "客戶|C|7770001|123");
  EXPECT_EQ(stored("cus", {"客戶編號", "簡稱", "公司全銜", "付款行庫", "付款帳號", "郵遞區號"}),
            QStringList{"C|舊名|青田商行|7770001|123|104"});
}

TEST_F(Lookups, TheQuickAddNeedsTheRightOfTheMasterItWrites) {
  if (!db().find("partner", {"夥伴"})) add("partner", {{"交易對象", "夥伴"}});
  add("ctrl", {{"交易對象", "夥伴"}, {"代號", "P1"}, {"名稱", "青山"}});
  // Each kind with the number of the right that governs it; 夥伴, which is not one of the three
  // built-in kinds, goes by right 7.
  const std::pair<const char*, int> kinds[] = {{"客戶", 2}, {"廠商", 3}, {"員工", 16}, {"夥伴", 7}};
  for (const auto& [kind, right] : kinds) {
    for (const Access access : {Access::Full, Access::ReadOnly, Access::None}) {
      SCOPED_TRACE(std::string(kind) + std::to_string(int(access)));
      setRight(right, access);
      payment->set("類別", kind);
      lookUp("代號");
      EXPECT_EQ(ui.isEnabled("新增"), access == Access::Full);
      // The key is pressed even when the button is disabled, to prove that the shortcut does not
      // get round it.
      ui.alt('N');
      EXPECT_EQ(ui.title(), access == Access::Full ? "交易對象新增" : "交易對象挑選");
      while (ui.title() != "付款") ui.key(Qt::Key_Escape);
      setRight(right, Access::Full);
    }
  }
  // A1, A2, S1 and P1: opening the quick add and leaving it stored nothing.
  EXPECT_EQ(db().from("ctrl").count(), 4);
}

TEST_F(Lookups, TheBranchPickerFollowsTypingAndTheArrowKeys) {
  lookUp("行庫");
  EXPECT_EQ(ui.text("行庫代號"), "888");
  ui.type("\n");
  EXPECT_EQ(held({"行庫"}), "");

  // A bank code leads to its first branch and a partial code to the first that matches, with or
  // without the hyphen. For 8829, which no branch begins with, the answer is 8820015 of the same
  // bank.
  const std::pair<QString, QString> typed[] = {
      {"881", "8810017"}, {"888-002", "8880021"}, {"8820015", "8820015"}, {"8829", "8820015"}};
  for (const auto& [text, answer] : typed) {
    ui.key(Qt::Key_F1);
    ui.type(text + "\n");
    EXPECT_EQ(held({"行庫"}), answer);
  }

  // The code shows as it is written while it is typed.
  ui.key(Qt::Key_F1);
  ui.type("8880021");
  EXPECT_EQ(ui.text("行庫代號"), "888-0021");
  ui.screenshot("全國銀行挑選-輸入");
  ui.type("\n");
  EXPECT_EQ(held({"行庫"}), "8880021");

  // The picker opens at the branch already held; moving out with Left and back with Right ends on
  // branch 0010, and End goes on to the last one.
  ui.key(Qt::Key_F1);
  ui.key(Qt::Key_Left);
  ui.key(Qt::Key_Down);
  ui.key(Qt::Key_Right);
  EXPECT_EQ(ui.text("行庫代號"), "888-0010");
  ui.key(Qt::Key_End);
  ui.screenshot("全國銀行挑選");
  ui.type("\n");
  EXPECT_EQ(held({"行庫"}), "8880032");
}

TEST_F(Lookups, AccountsMemosAndGoodsFillTheirFields) {
  add("bank", {{"編號", "02"}, {"行庫代號", "8880010"}, {"存款類別", "支存"}});
  add("bank", {{"編號", "01"}, {"行庫代號", "8810017"}, {"存款類別", "活存"}});
  // Its branch is not in the directory, so the account is missing from the list below.
  add("bank", {{"編號", "03"}, {"行庫代號", "7770001"}, {"存款類別", "支存"}});
  add("pro", {{"貨品編號", "P"}, {"品名規格", "螺絲"}, {"單位", "包"}, {"進價", 8}, {"單價", 12}});
  lookUp("帳戶");
  EXPECT_EQ(ui.rows(), (QStringList{"01|青嶼銀行營業部||活存", "02|岱沐商銀營業部||支存"}));
  ui.type("\n");
  for (const char* caption : {"支存", "摘要", "貨品"}) {
    lookUp(caption);
    // Unlike the partner and branch pickers, these answer with their first row on a bare Enter.
    ui.type("\n");
  }
  // The price is the 8 of 進價, not the 12 of 單價.
  EXPECT_EQ(
      held({"帳戶", "支存", "交易別", "貨品", "品名規格", "單位", "單價"}), "01|02|入帳|P|螺絲|包|8.00");
}

}  // namespace
}  // namespace qorin::test
