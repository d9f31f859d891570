#include "notes/fixture.h"

namespace qorin::test {
namespace {

struct StaleSave;

void PrintTo(const StaleSave& each, std::ostream* out);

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
  std::function<void(StaleSaves&)> store;
  const char* changed;  ///< By the other workstation.
  const char* changedCaption;
  Value changedTo;
  QString changedShown;
  const char* typedCaption;
  const char* typedField;
  char saveKey = 'S';
  std::function<void(Driver&)> before = {};
};

void PrintTo(const StaleSave& each, std::ostream* out) { *out << each.screen; }

const StaleSave kScreens[] = {
    {"a1公司銀行帳號", "bank", [](StaleSaves&) {}, "戶名", "戶名", QString("別處改的戶名"), "別處改的戶名",
     "英文抬頭", "英文抬頭"},
    {"a5貨品資料", "pro",
     [](StaleSaves& office) {
       office.add("pro", {{"貨品編號", "A001"}, {"品名規格", "螺絲"}});
     },
     "品名規格", "品名規格", QString("別處改的"), "別處改的", "單價", "單價"},
    {"b1收票作業", "chki",
     [](StaleSaves& office) {
       office.addReceived({{"票據金額", 1234}});
     },
     "票據金額", "票據金額", 2000, "2,000.00", "收款內容", "收款內容"},
    {"c2付票作業", "chko", [](StaleSaves& office) { office.addIssued(); }, "票據金額", "票據金額", 2000,
     "2,000.00", "付款內容", "付款內容"},
    {"a2客戶資料", "cus",
     [](StaleSaves& office) {
       office.add("cus", {{"客戶編號", "C001"}, {"簡稱", "大昌"}});
     },
     "負責人", "負責人", QString("別處"), "別處", "公司全銜", "公司全銜"},
    {"a3廠商資料", "sup",
     [](StaleSaves& office) {
       office.add("sup", {{"廠商編號", "S001"}, {"簡稱", "永豐"}});
     },
     "負責人", "負責人", QString("別處"), "別處", "公司全銜", "公司全銜"},
    {"a4公司資料", "own",
     [](StaleSaves& office) {
       office.add("own", {{"公司編號", "01"}, {"公司簡稱", "晴天"}});
     },
     "負責人", "負責人", QString("別處"), "別處", "公司名稱", "公司名稱"},
    {"c1支票本設定", "chkobook",
     [](StaleSaves& office) {
       office.add(
           "chkobook",
           {{"付款銀行編號", "01"}, {"起始票號", "KX0000101"}, {"終止票號", "KX0000150"}, {"票別", "支票"}});
     },
     "終止票號", "終止票號", QString("KX0000199"), "KX0000199", "付款銀行編號", "付款銀行編號"},
    {"h1人事資料", "emp",
     [](StaleSaves& office) {
       office.add("emp", {{"員工代號", "E1"}, {"姓名", "甲"}});
     },
     "姓名", "姓名", QString("別處"), "別處", "籍貫", "籍貫"},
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
     "收款人戶名", "收款人戶名", QString("別處"), "別處", "收款人帳號", "收款人帳號"},
    {"a7交易對象管理", "ctrl", [](StaleSaves&) {}, "名稱", "名稱", QString("別處"), "別處", "郵遞區號",
     "郵遞區號", 'U', [](Driver& ui) { ui.choose("交易對象", "客戶"); }},
};

// However a screen saves, a save over a row that changed since the screen read it is refused in the same
// words, stores nothing of what was typed, and leaves the screen showing the row as it is stored.
TEST_P(StaleSaves, AreRefusedAndTheScreenShowsWhatIsStored) {
  const StaleSave& each = GetParam();
  each.store(*this);
  open(each.screen);
  if (each.before) each.before(ui);
  const QString typedBefore = ui.text(each.typedCaption);
  const auto other = colleague();
  {
    Transaction transaction(other->database());
    other->database().from(each.table).update({{each.changed, each.changedTo}});
    transaction.commit();
  }
  ui.fill(each.typedCaption, "7");
  ui.alt(each.saveKey);
  EXPECT_EQ(ui.ok(), "這筆資料已被其他工作站或其他視窗更改或刪除, 本次修改未存檔.");
  EXPECT_EQ(ui.text(each.changedCaption), each.changedShown);
  EXPECT_EQ(ui.text(each.typedCaption), typedBefore);
  const Row stored = db().from(each.table).first().value();
  EXPECT_EQ(stored[each.changed], each.changedTo);
  EXPECT_NE(stored.printed(each.typedField), "7");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, StaleSaves, testing::ValuesIn(kScreens), [](const auto& info) {
  return std::string(info.param.table);
});

}  // namespace
}  // namespace qorin::test
