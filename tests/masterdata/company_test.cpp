/*
 * Drives the bank account and company screens by keyboard and checks messages, stored rows, lists
 * and printouts. Each test seeds the rows it needs, opens a screen and types, with a line break
 * standing for Enter. The last test measures the layout of the company screen instead.
 */
#include <QLabel>
#include <QLineEdit>

#include "support/driver.h"

namespace qorin::test {
namespace {

using Company = ScreenTest;

TEST_F(Company, AnAccountNeedsAKnownBranchAndAtTheHomeBankItsCheckDigit) {
  // Branch 7770001 is not in the directory, so the list below shows this account with an empty
  // bank name.
  add("bank", {{"編號", "09"}, {"行庫代號", "7770001"}, {"存款帳號", "555"}});
  open("a1公司銀行帳號");
  ui.alt('A');
  ui.type("01\n888\n");
  EXPECT_EQ(ui.ok(), "查無此888行庫代號!");
  // The account is refused for its last digit: 00120000018 fails where 00120000019 passes. The
  // refusal empties the account box but keeps the bank.
  ui.type("8880010\n00120000018\n");
  EXPECT_EQ(ui.ok(), "岱沐商銀帳號錯誤");
  EXPECT_EQ(ui.text("存款帳號"), "");
  EXPECT_EQ(ui.text("銀行"), "岱沐商銀");
  ui.fill("存款帳號", "00120000019");
  ui.type("晴川貿易股份有限公司\nCHING CHUAN TRADING CO., LTD.\n");
  ui.choose("存款類別", "支存");
  ui.screenshot("公司銀行帳號");
  ui.alt('S');
  ui.page("瀏覽");
  ui.screenshot("公司銀行帳號-瀏覽");
  EXPECT_EQ(
      ui.rows({"編號", "銀行名稱", "存款帳號"}), (QStringList{"01|岱沐商銀營業部|00120000019", "09||555"}));
  ui.alt('P');
  EXPECT_THAT(
      print(),
      AllOf(Has("01 8880010 岱沐商銀營業部 00120000019"), Has("支存 支票存款"), Has("09 7770001 555")));
}

TEST_F(Company, ItsAccountMustBeAtTheHomeBank) {
  add("bank", {{"編號", "01"}, {"行庫代號", "8880010"}, {"存款帳號", "00120000019"}});
  // Account 02 exists but belongs to another bank, which is refused differently from an unknown
  // number such as 77.
  add("bank", {{"編號", "02"}, {"行庫代號", "8810017"}});
  open("a4公司資料");
  ui.type("01\n晴川貿易\n12345675\n");
  EXPECT_EQ(ui.text("公司名稱"), "晴川貿易");
  ui.type(
      "晴川貿易股份有限公司\nCHING CHUAN TRADING CO., LTD.\n台北市中山區晴簷路 36 "
      "號\n02-25550123\n\n\n02-25550129\n王晴川\n77\n");
  EXPECT_EQ(ui.text("存款銀行編號"), "");
  ui.type("02\n");
  EXPECT_EQ(ui.ok(), "本分行非岱沐商銀分行,無法建檔");
  ui.key(Qt::Key_F1);
  ui.type("\n\na05\n1234\n");
  EXPECT_EQ(ui.text("行庫名稱"), "岱沐商銀營業部");
  ui.screenshot("公司資料");
  // The full name was first proposed from the short name; a later change of the short name must
  // not overwrite it.
  ui.fill("簡稱", "晴川");
  ui.alt('S');
  EXPECT_EQ(stored("own", {"公司名稱", "付票銀行編號", "所得稅稽徵機關"}),
            QStringList{"晴川貿易股份有限公司|01|A05"});
  ui.page("瀏覽");
  EXPECT_EQ(ui.rows({"存款銀行"}), QStringList{"岱沐商銀營業部"});
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("岱沐商銀營業部"), Has("00120000019")));
}

// Two captions have no colon; their last character stands as far from the box as the others' does.
TEST_F(Company, ACaptionWithoutAColonKeepsItsDistanceFromItsBox) {
  open("a4公司資料");
  ui.screenshot("公司資料");
  const auto gap = [this](const QString& caption) {
    QWidget& screen = *ui.front();
    // A box carries its caption without the colon as accessible name, which is how label and box
    // are paired.
    const QString name = QString(caption).remove(u':');
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
      if (label->text() != caption) continue;
      for (const QLineEdit* box : screen.findChildren<QLineEdit*>()) {
        if (box->accessibleName() != name) continue;
        const int textEnd = label->mapTo(&screen, label->contentsRect().topRight()).x();
        return box->mapTo(&screen, QPoint()).x() - textEnd;
      }
    }
    // Reached when no label and box match, so that a renamed caption fails the test instead of
    // passing with a gap of 0.
    ADD_FAILURE() << caption.toStdString();
    return 0;
  };
  const int colon = ui.front()->fontMetrics().horizontalAdvance(u':');
  // The space of the absent colon is added: if a colon is 4 pixels wide and the usual gap is 10,
  // these captions need at least 14.
  for (const char* caption : {"所得稅稽徵機關", "所得稅媒體代號"})
    EXPECT_GE(gap(caption), gap("公司編號:") + colon) << caption;
}

}  // namespace
}  // namespace qorin::test
