/*
 * Checks on the real screens that a save made over a stale read is refused and overwrites nothing.
 * An entry of kScreens says how to store a row, what a colleague then changes and what is typed
 * over it, and the parameterised test runs the same sequence on every entry. The order matters:
 * the screen reads first, the colleague commits, and typing and saving come last. WindowSwitches
 * covers the neighbouring case, where a screen left behind another is brought to the front again.
 */
#include "billing/rules/side.h"
#include "notes/fixture.h"
#include "payroll/rules/attendance.h"
#include "payroll/rules/payruns.h"
#include "payroll/rules/slots.h"
#include "shell/rules/logerror.h"

namespace qorin::test {
namespace {

// Declared ahead because StaleSaves takes it as its parameter while its own store member takes a
// StaleSaves.
struct StaleSave;

// googletest picks this up to print a parameter, which gives the screen's name in place of the
// object's bytes.
void PrintTo(const StaleSave& each, std::ostream* out);

// The using declarations make the helpers public, since the store functions of kScreens are
// lambdas outside the class.
class StaleSaves : public NotesTest, public testing::WithParamInterface<StaleSave> {
 public:
  using NotesTest::addIssued;
  using NotesTest::addReceived;
};

/// One screen that edits a row: a row that it shows, a field that another workstation changes meanwhile,
/// and another field that this one types into over its stale read.
struct StaleSave {
  const char* screen;
  const char* table;
  // Runs before the screen opens. It may do nothing where the fixture's own rows are enough, as
  // for bank and ctrl.
  std::function<void(StaleSaves&)> store;
  const char* changed;  ///< By the other workstation.
  // The caption on the screen, which can differ from the field name: plus01 is shown as 獎金.
  const char* changedCaption;
  Value changedTo;
  // Written as the box formats it, so 2000 is 2,000.00 on one screen and 2,000 on another.
  QString changedShown;
  const char* typedCaption;
  QString typed = "7";
  char saveKey = 'S';  ///< 0: what is typed is written as the box is left.
  // For a screen that needs a choice before it shows the row; it runs ahead of the first reading
  // of the boxes.
  std::function<void(Driver&)> before = {};
};

void PrintTo(const StaleSave& each, std::ostream* out) { *out << each.screen; }

void addOffice(StaleSaves& office) {
  office.add("own", {{"公司編號", "01"}, {"公司簡稱", "晴天"}, {"公司名稱", "晴天實業股份有限公司"}});
}

void addTrade(StaleSaves& office) {
  addOffice(office);
  office.add("cus", {{"客戶編號", "C1"}, {"簡稱", "大昌"}});
  office.add("sup", {{"廠商編號", "S1"}, {"簡稱", "青山"}});
  office.add("pro", {{"貨品編號", "P1"}, {"品名規格", "螺絲"}, {"單位", "箱"}, {"單價", 100}});
}

/// A voucher of company 01 with one line of 1,000.00.
void addVoucher(StaleSaves& office, const billing::Side& side) {
  addTrade(office);
  const char* partner = side.isSales ? "C1" : "S1";
  // Ten at 100 make 1,000. With tax kind 2 nothing is added, so the total, the amount due and the
  // open amount agree.
  office.add(
      side.vouchers,
      {{side.voucherNumber, "V1"},
       {side.partnerCode, partner},
       {"承辦公司", "01"},
       {side.voucherDate, day(12, 1)},
       {"稅額型態", 2},
       {"合計金額", 1000},
       {side.due, 1000},
       {side.open, 1000}});
  office.add(
      side.voucherLines,
      {{side.voucherNumber, "V1"},
       {"項次", 1},
       {"貨品編號", "P1"},
       {"數量", 10},
       {"單價", 100},
       {"小計", 1000}});
}

void addBill(StaleSaves& office, const billing::Side& side) {
  addTrade(office);
  // The number 15120001 is built as on generated bills: year 115 without its first digit, month
  // 12, then 0001.
  office.add(
      side.bills,
      {{"帳單編號", "15120001"},
       {side.partnerCode, side.isSales ? "C1" : "S1"},
       {"承辦公司", "01"},
       {"年度", 115},
       {"月份", 12},
       {"帳單起日", day(12, 1)},
       {"帳單迄日", day(12, 31)},
       {"本期金額", 1000},
       {"本期合計", 1000},
       {"本期結欠", 1000}});
}

void hire(StaleSaves& office) {
  addOffice(office);
  office.add(
      "emp",
      {{"員工代號", "E1"},
       {"姓名", "甲"},
       {"公司編號", "01"},
       {"身份證字號", "A123456789"},
       {"basic01", 30000},
       {"薪資帳號", "00110000010"}});
}

void addRemittance(StaleSaves& office) {
  addOffice(office);
  office.add(
      "ctrl",
      {{"交易對象", "廠商"},
       {"代號", "S1"},
       {"名稱", "大昌行"},
       {"行庫代號", "8880010"},
       {"帳號", "00110123456"}});
  // The amounts agree, 1,000 + 30 + 20 = 1,050, and the payee matches the ctrl row above.
  office.add(
      "rmts",
      {{"匯款編號", "000001"},
       {"匯款日期", day(12, 26)},
       {"收款人類別", "廠商"},
       {"收款人代號", "S1"},
       {"收款人戶名", "大昌行"},
       {"付款行庫", "8880010"},
       {"收款人帳號", "00110123456"},
       {"匯款金額", 1000},
       {"手續費", 30},
       {"郵電費", 20},
       {"總金額", 1050},
       {"申請人", "晴天實業股份有限公司"}});
}

// Has no number or date, so that it serves mediaset as it is; g3 adds both to a copy for medias.
const Assignments kTransfer = {
    {"轉帳人類別", "廠商"}, {"轉帳人代號", "S001"}, {"轉帳戶名", "永豐五金"}, {"轉帳帳號", "00110123456"},
    {"交易金額", 1000},     {"摘要", "應付帳款"},   {"交易別", "入帳"}};

const StaleSave kScreens[] = {
    {"a1公司銀行帳號", "bank", [](StaleSaves&) {}, "戶名", "戶名", QString("別處改的戶名"), "別處改的戶名",
     "英文抬頭"},
    {"a5貨品資料", "pro",
     [](StaleSaves& office) {
       office.add("pro", {{"貨品編號", "A001"}, {"品名規格", "螺絲"}});
     },
     "品名規格", "品名規格", QString("別處改的"), "別處改的", "單價"},
    {"b1收票作業", "chki",
     [](StaleSaves& office) {
       office.addReceived({{"票據金額", 1234}});
     },
     "票據金額", "票據金額", 2000, "2,000.00", "收款內容"},
    {"c2付票作業", "chko", [](StaleSaves& office) { office.addIssued(); }, "票據金額", "票據金額", 2000,
     "2,000.00", "付款內容"},
    {"a2客戶資料", "cus",
     [](StaleSaves& office) {
       office.add("cus", {{"客戶編號", "C001"}, {"簡稱", "大昌"}});
     },
     "負責人", "負責人", QString("別處"), "別處", "公司全銜"},
    {"a3廠商資料", "sup",
     [](StaleSaves& office) {
       office.add("sup", {{"廠商編號", "S001"}, {"簡稱", "永豐"}});
     },
     "負責人", "負責人", QString("別處"), "別處", "公司全銜"},
    {"a4公司資料", "own",
     [](StaleSaves& office) {
       office.add("own", {{"公司編號", "01"}, {"公司簡稱", "晴天"}});
     },
     "負責人", "負責人", QString("別處"), "別處", "公司名稱"},
    {"c1支票本設定", "chkobook",
     [](StaleSaves& office) {
       office.add(
           "chkobook",
           {{"付款銀行編號", "01"}, {"起始票號", "KX0000101"}, {"終止票號", "KX0000150"}, {"票別", "支票"}});
     },
     "終止票號", "終止票號", QString("KX0000199"), "KX0000199", "付款銀行編號"},
    {"h1人事資料", "emp",
     [](StaleSaves& office) {
       office.add("emp", {{"員工代號", "E1"}, {"姓名", "甲"}});
     },
     "姓名", "姓名", QString("別處"), "別處", "籍貫"},
    {"g2匯款設定", "rmtset",
     [](StaleSaves& office) {
       office.add(
           "rmtset",
           {{"收款人類別", "廠商"},
            {"收款人代號", "S001"},
            {"收款人戶名", "大昌行"},
            {"付款行庫", "8880010"},
            {"收款人帳號", "00110123456"},
            {"匯款金額", 500},
            {"手續費", 7},
            {"總金額", 507},
            {"申請人", "晴天"}});
     },
     "收款人戶名", "收款人戶名", QString("別處"), "別處", "收款人帳號"},
    {"a7交易對象管理", "ctrl", [](StaleSaves&) {}, "名稱", "名稱", QString("別處"), "別處", "郵遞區號", "7",
     'U', [](Driver& ui) { ui.choose("交易對象", "客戶"); }},
    {"g1匯款", "rmts", addRemittance, "收款人戶名", "收款人戶名", QString("別處"), "別處", "備註"},
    {"g3轉帳", "medias",
     [](StaleSaves& office) {
       Assignments transfer = kTransfer;
       transfer.insert(transfer.end(), {{"轉帳編號", "000001"}, {"轉帳日期", day(12, 26)}});
       office.add("medias", transfer);
     },
     "轉帳戶名", "轉帳戶名", QString("別處"), "別處", "交易金額"},
    {"g5轉帳設定", "mediaset", [](StaleSaves& office) { office.add("mediaset", kTransfer); }, "轉帳戶名",
     "轉帳戶名", QString("別處"), "別處", "交易金額"},
    {"d1銷貨單", "out", [](StaleSaves& office) { addVoucher(office, billing::sales()); }, "發票號碼",
     "發票號碼", QString("AB12345678"), "AB12345678", "折讓金額"},
    {"f1進貨單", "txi", [](StaleSaves& office) { addVoucher(office, billing::purchases()); }, "預付金額",
     "預付金額", 5, "5", "折讓金額"},
    {"d2應收帳單", "billsal", [](StaleSaves& office) { addBill(office, billing::sales()); }, "本期金額",
     "本期金額", 2000, "2,000.00", "本期折讓"},
    {"f2應付帳單", "billpay", [](StaleSaves& office) { addBill(office, billing::purchases()); }, "本期金額",
     "本期金額", 2000, "2,000.00", "本期折讓"},
    {"h2薪資基本資料", "emp", hire, "申報薪資", "申報薪資", 2000, "2,000", "扶養人數"},
    {"h4薪資發放", "salmon",
     [](StaleSaves& office) {
       // The run is generated from the employees on file, so the hiring comes first. The closing 0
       // of this entry means that leaving the box writes the 31000 typed over 30,000.
       hire(office);
       logerror errors;
       payroll::generateRun(
           office.db(), {payroll::PayRun{{115, 12}}}, payroll::readSlots(office.db()), errors);
     },
     "plus01", "獎金", 500, "500", "本薪", "31000", 0},
    {"h7月出勤", "timon",
     [](StaleSaves& office) {
       hire(office);
       payroll::generateAttendance(office.db(), {115, 12});
     },
     "加班天數", "加班天數", 3, "3.00", "事假天數"},
};

// However a screen saves, a save over a row that changed since the screen read it is refused in the same
// words, stores nothing of what was typed, and leaves the screen showing the row as it is stored.
TEST_P(StaleSaves, AreRefusedAndTheScreenShowsWhatIsStored) {
  const StaleSave& each = GetParam();
  each.store(*this);
  open(each.screen);
  if (each.before) each.before(ui);
  // Kept from before the change, to prove that the refused text disappears from the box.
  const QString typedBefore = ui.text(each.typedCaption);
  // Taken before the colleague's change and compared as a whole at the end, so a write to any
  // other field shows up too.
  const Row asRead = db().from(each.table).first().value();
  const auto other = colleague();
  {
    // Committed before anything is typed, which is what makes the screen's read stale. The block
    // ends the transaction before the screen tries to save.
    Transaction transaction(other->database());
    other->database().from(each.table).update({{each.changed, each.changedTo}});
    transaction.commit();
  }
  ui.fill(each.typedCaption, each.typed);
  if (each.saveKey) ui.alt(each.saveKey);
  EXPECT_EQ(ui.ok(), "這筆資料已被其他工作站或其他視窗更改或刪除, 本次修改未存檔.");
  EXPECT_EQ(ui.text(each.changedCaption), each.changedShown);
  EXPECT_EQ(ui.text(each.typedCaption), typedBefore);
  Row expected = asRead;
  expected.set(each.changed, each.changedTo);
  EXPECT_EQ(db().from(each.table).first().value(), expected) << "the other workstation's row, untouched";
}

// Named by the table, and by the screen's place where another screen edits the same table.
INSTANTIATE_TEST_SUITE_P(EveryScreen, StaleSaves, testing::ValuesIn(kScreens), [](const auto& info) {
  // The tables are char pointers, so one side becomes a std::string to compare the text and not
  // the addresses.
  const auto same = [&](const StaleSave& each) { return std::string(each.table) == info.param.table; };
  // googletest refuses duplicate names. The table emp occurs at index 8 and again at 18, giving
  // emp and emp_18.
  const bool first = std::find_if(std::begin(kScreens), std::end(kScreens), same) == &kScreens[info.index];
  return std::string(info.param.table) + (first ? "" : "_" + std::to_string(info.index));
});

using WindowSwitches = NotesTest;

// A screen brought to the front again reads its row afresh and shows it, so that what it saves next is
// over what it shows; edits in progress stay, and stay stale.
TEST_F(WindowSwitches, AScreenBroughtBackShowsItsRowAsStoredAndKeepsEditsInProgress) {
  addReceived({{"票據金額", 1234}});
  const auto other = colleague();
  const auto changeAmount = [&](int amount) {
    Transaction transaction(other->database());
    other->database().from("chki").update({{"票據金額", amount}});
    transaction.commit();
  };
  open("b1收票作業");
  open("a5貨品資料");
  // The b1 screen is behind a5 at this moment, so it takes up the change when it comes to the
  // front.
  changeAmount(2000);
  open("b1收票作業");
  EXPECT_EQ(ui.text("票據金額"), "2,000.00");
  ui.fill("收款內容", "別的貨款");
  ui.alt('S');
  EXPECT_EQ(ui.notices(), QStringList{"存檔成功!"});
  EXPECT_EQ(stored("chki", {"票據金額", "收款內容"}), QStringList{"2,000.00|別的貨款"});

  // From here the screen has an unsaved edit, so coming back must not reload the row.
  ui.fill("收款內容", "未存的");
  open("a5貨品資料");
  changeAmount(3000);
  open("b1收票作業");
  // The old amount stays beside the edit: refreshing it would let the save pass as if it had been
  // made over 3,000.
  EXPECT_EQ(ui.text("收款內容") + "|" + ui.text("票據金額"), "未存的|2,000.00");
  ui.alt('S');
  EXPECT_EQ(ui.ok(), "這筆資料已被其他工作站或其他視窗更改或刪除, 本次修改未存檔.");
  // The refusal reloads the row, and the edit gives way to the text saved earlier.
  EXPECT_EQ(ui.text("收款內容") + "|" + ui.text("票據金額"), "別的貨款|3,000.00");
  EXPECT_EQ(stored("chki", {"票據金額", "收款內容"}), QStringList{"3,000.00|別的貨款"});
}

}  // namespace
}  // namespace qorin::test
