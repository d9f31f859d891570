/*
 * Builds the menus of five editions as plain data and looks them up by name. Pads that several
 * editions share are made first and copied into each, and small helpers add the bars that every
 * master data and administration pad has. A right's number ties three places together, the bar or
 * pad that it dims, the edition's `rights` and the label, so a new one is entered in all three.
 */
#include "shell/rules/editions.h"

#include <map>

// clang-format off
namespace qorin {
namespace {

using Bars = std::vector<MenuBar>;
const MenuBar kLine;

// Puts a line between the bars: {a, b} becomes a, line, b. Needs at least one bar, as pop_back()
// on an empty list is undefined.
Bars separated(const Bars& bars) {
  Bars all;
  for (const MenuBar& bar : bars) all.insert(all.end(), {bar, kLine});
  all.pop_back();
  return all;
}

// Adds the first bar and the last two, so the callers' prompts start at 2. The six bars of the
// full edition become nine, or 17 with the lines between them.
MenuPad masterData(Bars bars) {
  bars.insert(bars.begin(), {"1.公司往來銀行帳號", "a1公司銀行帳號", 1});
  bars.insert(bars.end(), {{"Z.代碼設定", "codeman", 8}, {"X.退出系統", "logout"}});
  return {"A.基本資料", 0, separated(bars)};
}

// The bars go in as given, so each caller draws its lines, by kLine or by separated(); both
// together would double them.
MenuPad bankOperations(Bars bars) { return {"G.銀行作業", 15, std::move(bars)}; }

// Each edition has a user screen of its own, hence the parameter. The fixed bars end at 6, so
// `more` goes on from 7.
MenuPad administration(const QString& userScreen, const Bars& more = {}) {
  Bars bars = {{"1.檔案重整", "dbfpack", 21},
               {"2.使用者設定", userScreen, MenuBar::kSupervisorOnly},
               {"3.密碼設定", "syspass"},
               {"4.更改交易對象代號", "s5更改交易對象代號", 24},
               {"5.系統設定", "s6系統設定", 25},
               {"6.系統資料備份", "s7系統資料備份", 26}};
  bars.insert(bars.end(), more.begin(), more.end());
  return {"S.系統管理", 0, separated(bars)};
}

std::vector<Edition> allEditions() {
  const MenuPad fullMasterData = masterData({
      {"2.客戶資料", "a2客戶資料", 2}, {"3.廠商資料", "a3廠商資料", 3}, {"4.公司資料", "a4公司資料", 4},
      {"5.貨品資料", "a5貨品資料", 5}, {"6.國內銀行資料", "國內銀行資料", 6}, {"7.交易對象管理", "a7交易對象管理", 7}});
  // Prompts are renumbered in each edition, but the screen and the right stay: 交易對象管理 is 7 in the
  // full list, 6 here and 4 in the salary list, with right 7 each time.
  const MenuPad tradeMasterData = masterData({
      {"2.客戶資料", "a2客戶資料", 2}, {"3.廠商資料", "a3廠商資料", 3}, {"4.公司資料", "a4公司資料", 4},
      {"5.國內銀行資料", "國內銀行資料", 6}, {"6.交易對象管理", "a7交易對象管理", 7}});
  const MenuPad salaryMasterData = masterData({
      {"2.公司資料", "a4公司資料", 4}, {"3.國內銀行資料", "國內銀行資料", 6}, {"4.交易對象管理", "a7交易對象管理", 7},
      {"5.人事資料", "h1人事資料", 16}, {"6.薪資基本資料", "h2薪資基本資料", 17},
      {"7.薪資所得稅額級距表", "h3薪資所得稅額級距表"}});
  const MenuPad notesReceivable = {"B.應收票據", 9, {
      {"1.收票管理", "b1收票作業"}, kLine,
      {"2.未兌現應收票據一覽表", "b2未兌現應收票"}, {"3.已兌現應收票據一覽表", "b3已兌現應收票"}, kLine,
      {"4.應收票據一覽表", "b4應收票據一覽表"}, kLine,
      {"5.退票一覽表", "b5退票一覽表"}, kLine,
      {"6.票據彙總表", "b6票據彙總表"}}};
  const MenuPad notesPayable = {"C.應付票據", 10, {
      {"1.支票本設定", "c1支票本設定"}, kLine,
      {"2.付票管理", "c2付票作業"}, {"3.已印出票據還原", "c2票據還原", 27}, kLine,
      {"4.未兌現應付票據一覽表", "c3未兌現應付票"}, {"5.已兌現應付票據一覽表", "c4已兌現應付票"}, kLine,
      {"6.應付票據一覽表", "c5應付票據一覽表"}, kLine,
      {"7.依交易對象列出未兌現票據", "c6交易對象未兌現票據"}}};
  const MenuPad receivables = {"D.應收帳款", 12, separated({
      {"1.銷貨單(收款憑證)", "d1銷貨單", 11}, {"2.應收帳單", "d2應收帳單", 12},
      {"3.客戶對帳單", "d3客戶對帳單"}, {"4.收款明細表", "d4收款明細表"}})};
  const MenuPad payables = {"F.應付帳款", 14, separated({
      {"1.進貨單(付款憑證)", "f1進貨單", 13}, {"2.應付帳單", "f2應付帳單", 14},
      {"3.廠商對帳單", "f3廠商對帳單"}, {"4.付款明細表", "f4付款明細表"}})};
  const MenuPad fullBankOperations = bankOperations({
      {"1.匯款作業", "g1匯款"}, {"2.每期固定匯款資料設定", "g2匯款設定"}, kLine,
      {"3.轉帳作業", "g3轉帳"}, {"4.轉帳摘要設定", "g4轉帳摘要設定"}, {"5.每期固定轉帳資料設定", "g5轉帳設定"}, kLine,
      {"6.銀行銷帳記錄", "g6銷帳"}, kLine,
      {"7.媒體交易記錄查詢", "g7媒體查詢"}});
  // Right 18 covers three bars, 薪資發放, 月出勤 and 所得扣繳憑單, which are therefore dimmed together.
  const MenuPad payroll = {"H.人事薪資", 0, {
      {"1.人事資料", "h1人事資料", 16}, kLine,
      {"2.薪資基本資料", "h2薪資基本資料", 17}, kLine,
      {"3.薪資所得稅額級距表", "h3薪資所得稅額級距表"}, kLine,
      {"4.薪資發放", "h4薪資發放", 18}, kLine,
      {"5.薪資科目設定", "h5薪資科目", 19}, kLine,
      {"6.個人薪資總表", "h6個人薪資總表", 30}, {"7.年度員工薪資一覽表", "h6年度薪資", 20}, kLine,
      {"8.月出勤", "h7月出勤", 18}, kLine,
      {"9.所得扣繳憑單", "h8所得扣繳憑單", 18}, kLine,
      {"A工作日曆", "工作日曆"}}};
  const MenuPad edit = {"E.編輯"};

  // Each `rights` list holds just the numbers that the edition's own pads and bars use. The salary
  // edition has no bar with 18, so that one is granted instead of shown.
  return {
    {"menu",
     {fullMasterData, notesReceivable, notesPayable, receivables, payables, fullBankOperations, payroll, edit,
      administration("user", {{"7.索引重建", "dbfreindex"}, {"8.載入最新銀行資料", "loadbank"}})},
     "user", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 30}},
    {"應收票據",
     {tradeMasterData, notesReceivable,
      bankOperations(separated({{"1.銀行銷帳記錄", "g6銷帳"}, {"2.媒體交易記錄查詢", "g7媒體查詢"}})),
      edit, administration("user應收票據")},
     "user應收票據", {1, 2, 3, 4, 6, 7, 8, 9, 15, 21, 24, 25, 26}},
    {"應付票據",
     {tradeMasterData, notesPayable, edit, administration("user應付票據")},
     "user應付票據", {1, 2, 3, 4, 6, 7, 8, 10, 21, 24, 25, 26, 27}},
    {"匯款",
     {tradeMasterData,
      bankOperations(separated({{"1.匯款作業", "g1匯款"}, {"2.每期固定匯款資料設定", "g2匯款設定"},
                                {"3.媒體交易記錄查詢", "g7媒體查詢"}})),
      edit, administration("user匯款")},
     "user匯款", {1, 2, 3, 4, 6, 7, 8, 15, 21, 24, 25, 26}},
    {"薪資轉帳",
     {salaryMasterData,
      bankOperations({{"1.轉帳作業", "g3轉帳"}, {"2.轉帳摘要設定", "g4轉帳摘要設定"},
                      {"3.每期固定轉帳資料設定", "g5轉帳設定"}, kLine,
                      {"4.銀行銷帳記錄", "g6銷帳"}, kLine,
                      {"5.媒體交易記錄查詢", "g7媒體查詢"}}),
      edit, administration("user薪資轉帳")},
     // Without pay rights its transfer screens would leave out the salary transfers.
     "user薪資轉帳", {1, 4, 6, 7, 8, 15, 16, 17, 21, 24, 25, 26}, {18}},
  };
}

}  // namespace

const std::vector<Edition>& editions() {
  // Built at the first call and not changed afterwards, so the pointers that findEdition() gives
  // out stay good while the program runs.
  static const std::vector<Edition> all = allEditions();
  return all;
}

const Edition* findEdition(const QString& menuname) {
  for (const Edition& edition : editions()) {
    if (edition.menuname.compare(menuname, Qt::CaseInsensitive) == 0) return &edition;
  }
  return nullptr;
}

QString rightLabel(int right) {
  static const std::map<int, QString> labels = {
      {1, "公司銀行帳號"}, {2, "客戶資料"}, {3, "廠商資料"}, {4, "公司資料"}, {5, "貨品資料"}, {6, "國內銀行資料"},
      {7, "交易對象管理"}, {8, "代碼設定"}, {9, "應收票據"}, {10, "應付票據"}, {11, "銷貨單"}, {12, "應收帳單"},
      {13, "進貨單"}, {14, "應付帳單"}, {15, "銀行作業"}, {16, "人事資料"}, {17, "薪資基本資料"}, {18, "薪資發放"},
      {19, "薪資科目設定"}, {20, "年度員工薪資表"}, {21, "檔案重整"}, {24, "更改交易對象代號"}, {25, "系統設定"},
      {26, "系統資料備份"}, {27, "已印出票據還原"}, {30, "個人薪資總表"}};
  // at() throws for a number without a label, such as 22.
  return labels.at(right);
}

}  // namespace qorin
