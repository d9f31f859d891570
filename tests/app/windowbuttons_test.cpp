#include "bankops/screens/g1媒體匯款作業.h"
#include "bankops/screens/g3媒體轉帳作業.h"
#include "masterdata/screens/a7交易對象別新增.h"
#include "masterdata/screens/交易對象新增.h"
#include "notes/screens/b1媒體代收票據.h"
#include "payroll/screens/h4薪資轉帳.h"
#include "shell/dialogs/搜尋條件設定.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

class WindowButtons : public ScreenTest {};

// The flags are what Windows draws the title bar from; a window manager under X may add buttons of
// its own. A dialog that is left only through its buttons takes neither Esc nor the window's close.
TEST_F(WindowButtons, EachDialogHasTheButtonsItIsGivenAndNoOther) {
  std::optional<RowSet> conditions;
  struct Case {
    const char* caption;
    std::function<void()> open;
    bool closeBox;
    bool onlyButtons;
  };
  const Case cases[] = {
      {"薪資轉帳", [&] { payroll::h4薪資轉帳(window.context()).exec(); }, false, true},
      {"過濾條件設定", [&] { 搜尋條件設定(window.context(), db().from("pro"), conditions).exec(); }, false,
       true},
      {"媒體匯款作業", [&] { bankops::g1媒體匯款作業(window.context()).exec(); }, false, false},
      {"媒體轉帳作業", [&] { bankops::g3媒體轉帳作業(window.context()).exec(); }, false, false},
      {"挑選轉入磁片代收票據", [&] { notes::b1媒體代收票據(window.context()).exec(); }, false, false},
      {"交易對象新增", [&] { masterdata::交易對象新增(window.context(), "客戶", 2).exec(); }, true, false},
      {"交易對象別新增", [&] { masterdata::a7交易對象別新增(window.context()).exec(); }, true, false},
  };
  for (const auto& [caption, open, closeBox, onlyButtons] : cases) {
    ui.run(open);
    ASSERT_EQ(ui.title(), caption);
    QWidget* dialog = ui.front();
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), closeBox) << caption;
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << caption;
    if (!closeBox) {
      EXPECT_FALSE(flags & Qt::WindowSystemMenuHint) << caption;  // which brings one back
    }
    ui.key(Qt::Key_Escape);
    if (!onlyButtons) {
      EXPECT_EQ(ui.title(), "") << caption;
      continue;
    }
    EXPECT_EQ(ui.title(), caption);
    ui.run([dialog] { dialog->close(); });  // Alt+F4 under Windows
    EXPECT_EQ(ui.title(), caption);
    ui.alt('C');
    EXPECT_EQ(ui.title(), "") << caption;
  }
}

}  // namespace
}  // namespace qorin::test
