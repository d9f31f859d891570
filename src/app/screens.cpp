/*
 * Builds the table that turns a screen's name into an action that opens it. An entry is a name
 * with a function that takes the Context; nothing is constructed until that function runs. The two
 * templates make most of the entries: one hands a factory to the desktop under the screen's name,
 * the other runs a dialog on the spot. A few entries name a plain function instead. The user
 * screens are added at the end from the list of editions, because their names come from there.
 */
#include "app/screens.h"

// Shell
#include "shell/screens/codeman.h"
#include "shell/screens/login.h"
#include "shell/screens/user.h"
#include "shell/screens/工作日曆.h"

// Upkeep
#include "shell/screens/dbfpack.h"
#include "shell/screens/s6系統設定.h"
#include "shell/screens/s7系統資料備份.h"

// Master data
#include "masterdata/screens/a1公司銀行帳號.h"
#include "masterdata/screens/a2客戶資料.h"
#include "masterdata/screens/a3廠商資料.h"
#include "masterdata/screens/a4公司資料.h"
#include "masterdata/screens/a5貨品資料.h"
#include "masterdata/screens/a7交易對象管理.h"
#include "masterdata/screens/loadbank.h"
#include "masterdata/screens/s5更改交易對象代號.h"
#include "masterdata/screens/國內銀行資料.h"

// Notes
#include "notes/screens/accountlistform.h"
#include "notes/screens/b1收票作業.h"
#include "notes/screens/b4應收票據一覽表.h"
#include "notes/screens/b5退票一覽表.h"
#include "notes/screens/b6票據彙總表.h"
#include "notes/screens/c1支票本設定.h"
#include "notes/screens/c2付票作業.h"
#include "notes/screens/c2票據還原.h"
#include "notes/screens/c5應付票據一覽表.h"
#include "notes/screens/c6交易對象未兌現票據.h"

// Bank operations
#include "bankops/screens/g1匯款.h"
#include "bankops/screens/g2匯款設定.h"
#include "bankops/screens/g3轉帳.h"
#include "bankops/screens/g4轉帳摘要設定.h"
#include "bankops/screens/g5轉帳設定.h"
#include "bankops/screens/g6銷帳.h"
#include "bankops/screens/g7媒體查詢.h"

// Payroll
#include "payroll/screens/h1人事資料.h"
#include "payroll/screens/h2薪資基本資料.h"
#include "payroll/screens/h3薪資所得稅額級距表.h"
#include "payroll/screens/h4薪資發放.h"
#include "payroll/screens/h5薪資科目.h"
#include "payroll/screens/h6個人薪資總表.h"
#include "payroll/screens/h6年度薪資.h"
#include "payroll/screens/h7月出勤.h"
#include "payroll/screens/h8所得扣繳憑單.h"

// Billing
#include "billing/screens/billscreen.h"
#include "billing/screens/printdialogs.h"
#include "billing/screens/voucherscreen.h"

namespace qorin {
namespace {

/// A window inside the main window, made from the context and these arguments.
template <typename Screen, typename... Arguments>
ScreenList::value_type modeless(const QString& name, Arguments... arguments) {
  // The outer closure outlives this call, so it holds the name and the arguments by copy, and an
  // argument that must not be copied is passed with std::cref. The closure is not mutable: a
  // screen receives its arguments as const and each opening starts from the same values. The inner
  // factory only borrows from the outer closure and from the context.
  return {name, [=](Context& context) {
            context.desktop.open(name, [&] { return std::make_unique<Screen>(context, arguments...); });
          }};
}

// For a dialog that is finished before the caller goes on. It is not registered with the desktop,
// unlike a modeless window.
template <typename Screen, typename... Arguments>
ScreenList::value_type modal(const QString& name, Arguments... arguments) {
  // The dialog is a temporary that lives until exec() returns. The result of exec() is not used,
  // so a dialog has to carry out its work itself.
  return {name, [=](Context& context) { Screen(context, arguments...).exec(); }};
}

}  // namespace

// Several entries share one class and differ by argument. The AccountListForm entries call their
// describing function once, while the list is built, and keep the result. The billing entries come
// in pairs, sales and purchases, and std::cref makes each refer to the one Side object, which must
// therefore outlive the list. The string is the key by which a screen is found, so renaming a
// class does not require a new key, but changing a key affects whoever looks it up.
ScreenList allScreens() {
  // clang-format off
  ScreenList screens = {
      // Shell
      modal<syspass>("syspass"),
      modeless<codeman>("codeman"),
      modeless<工作日曆>("工作日曆"),

      // Upkeep
      {"dbfpack", dbfpack},
      {"dbfreindex", dbfreindex},
      modeless<s6系統設定>("s6系統設定"),
      modal<s7系統資料備份>("s7系統資料備份"),

      // Master data
      modeless<masterdata::a1公司銀行帳號>("a1公司銀行帳號"),
      modeless<masterdata::a2客戶資料>("a2客戶資料"),
      modeless<masterdata::a3廠商資料>("a3廠商資料"),
      modeless<masterdata::a4公司資料>("a4公司資料"),
      modeless<masterdata::a5貨品資料>("a5貨品資料"),
      modeless<masterdata::a7交易對象管理>("a7交易對象管理"),
      modal<masterdata::s5更改交易對象代號>("s5更改交易對象代號"),
      {"loadbank", masterdata::loadbank::offer},
      modeless<masterdata::國內銀行資料>("國內銀行資料"),

      // Notes
      modeless<notes::b1收票作業>("b1收票作業"),
      modeless<notes::AccountListForm>("b2未兌現應收票", notes::b2未兌現應收票()),
      modeless<notes::AccountListForm>("b3已兌現應收票", notes::b3已兌現應收票()),
      modeless<notes::b4應收票據一覽表>("b4應收票據一覽表"),
      modeless<notes::b5退票一覽表>("b5退票一覽表"),
      modeless<notes::b6票據彙總表>("b6票據彙總表"),
      modeless<notes::c1支票本設定>("c1支票本設定"),
      modeless<notes::c2付票作業>("c2付票作業"),
      modeless<notes::c2票據還原>("c2票據還原"),
      modeless<notes::AccountListForm>("c3未兌現應付票", notes::c3未兌現應付票()),
      modeless<notes::AccountListForm>("c4已兌現應付票", notes::c4已兌現應付票()),
      modeless<notes::c5應付票據一覽表>("c5應付票據一覽表"),
      modeless<notes::c6交易對象未兌現票據>("c6交易對象未兌現票據"),

      // Bank operations
      modeless<bankops::g1匯款>("g1匯款"),
      modeless<bankops::g2匯款設定>("g2匯款設定"),
      modeless<bankops::g3轉帳>("g3轉帳"),
      modeless<bankops::g4轉帳摘要設定>("g4轉帳摘要設定"),
      modeless<bankops::g5轉帳設定>("g5轉帳設定"),
      modeless<bankops::g6銷帳>("g6銷帳"),
      modeless<bankops::g7媒體查詢>("g7媒體查詢"),

      // Payroll
      modeless<payroll::h1人事資料>("h1人事資料"),
      modeless<payroll::h2薪資基本資料>("h2薪資基本資料"),
      modeless<payroll::h3薪資所得稅額級距表>("h3薪資所得稅額級距表"),
      modeless<payroll::h4薪資發放>("h4薪資發放"),
      modeless<payroll::h5薪資科目>("h5薪資科目"),
      modal<payroll::h6個人薪資總表>("h6個人薪資總表"),
      modal<payroll::h6年度薪資>("h6年度薪資"),
      modeless<payroll::h7月出勤>("h7月出勤"),
      modeless<payroll::h8所得扣繳憑單>("h8所得扣繳憑單"),

      // Billing
      modeless<billing::VoucherScreen>("d1銷貨單", std::cref(billing::sales())),
      modeless<billing::VoucherScreen>("f1進貨單", std::cref(billing::purchases())),
      modeless<billing::BillScreen>("d2應收帳單", std::cref(billing::sales())),
      modeless<billing::BillScreen>("f2應付帳單", std::cref(billing::purchases())),
      modeless<billing::StatementDialog>("d3客戶對帳單", std::cref(billing::sales())),
      modeless<billing::StatementDialog>("f3廠商對帳單", std::cref(billing::purchases())),
      modeless<billing::SettlementsDialog>("d4收款明細表", std::cref(billing::sales())),
      modeless<billing::SettlementsDialog>("f4付款明細表", std::cref(billing::purchases())),
  };
  // clang-format on
  for (const Edition& edition : editions())
    screens.insert(modeless<user>(edition.userScreen, std::cref(edition)));
  // By now there is one user screen for each edition, under the name in `userScreen`. These
  // entries refer to the elements of editions(), which must stay in place as long as the list is
  // used.
  return screens;
}

}  // namespace qorin
