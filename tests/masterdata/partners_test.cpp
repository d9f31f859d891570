/*
 * Tests the partners, kept in ctrl, together with the customer, supplier and employee masters that
 * have to stay in step with them. Some tests go through the management and code change screens,
 * others call the rules directly. A change to a partner touches several tables, so triggers are
 * used to make one write fail and show that the others are undone. The last test covers the way
 * back, in which partners are rebuilt from the employee master.
 */
#include "masterdata/rules/partners.h"
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QScrollBar>

#include "masterdata/rules/masters.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

using namespace masterdata;

const Names kPartner = {"交易對象", "代號", "名稱", "行庫代號", "帳號", "統一編號", "郵遞區號", "連絡地址"};

class Partners : public ScreenTest {
 protected:
  // Goes through addPartner, so the master row is written too; a plain add("ctrl", ...) would
  // store the partner alone.
  Row partner(const QString& kind, const QString& code, const QString& name, const QString& account = {}) {
    return addPartner(
        db(),
        Row(db().table("ctrl"), {{"交易對象", kind}, {"代號", code}, {"名稱", name}, {"帳號", account}}));
  }
  /// Makes every such write to the table fail, as a full disk would.
  void breakWrites(const QString& operation, const QString& table) {
    // The trigger has a fixed name, so a test can have one such failure in place at a time.
    db().connection().run(
        QString("CREATE TEMP TRIGGER broken BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'broken'); END")
            .arg(operation, table)
            .toStdString());
  }
};

// A workspace as wide as that of a screen 1024 pixels wide at 125 %: the screen fits it without scrolling,
// its bar's last check box whole.
TEST_F(Partners, TheCustomerScreenFitsTheWorkspaceOfASmallScreen) {
  window.resize(819, 560);
  open("a2客戶資料");
  const auto* frame = qobject_cast<const QAbstractScrollArea*>(ui.front());
  ASSERT_TRUE(frame);
  // A maximum of 0 means there is nothing to scroll to.
  EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0);
  const auto* tick = ui.front()->findChild<QCheckBox*>("check1");
  ASSERT_TRUE(tick);
  // The visible region shrinks when a parent clips the check box, so equal sizes prove it is shown
  // whole.
  EXPECT_EQ(tick->visibleRegion().boundingRect().size(), tick->size());
}

TEST_F(Partners, AreAddedAndUpdatedTogetherWithTheirMasterRow) {
  partner("客戶", "C1", "晨星文具");
  partner("廠商", "S1", "禾豐五金");
  open("a7交易對象管理");
  ui.choose("交易對象", "員工");
  for (const auto& [key, message] :
       {std::pair('U', "無資料可更新"), {'D', "無資料可刪除"}, {'A', "代號不可空白"}}) {
    ui.alt(key);
    EXPECT_EQ(ui.ok(), message);
  }
  ui.fill("代號", "e1");
  ui.type("歐陽司馬長名\t999\t");
  EXPECT_EQ(ui.ok(), "查無此999行庫代號!");
  // At the home bank an empty account is refused as well; the test moves on to another bank to get
  // past this check.
  ui.type("8880010\t\t");
  EXPECT_EQ(ui.ok(), "岱沐商銀帳號錯誤");
  ui.fill("行庫代號", "8810017");
  // Twelve digits are one too many for an employee, whose salary account has room for 11, although
  // ctrl itself holds longer ones.
  ui.type("123456789012\tA123456789\t10491\t台北市中山區");
  ui.alt('A');
  EXPECT_EQ(ui.ok(), "員工的薪資帳號不可超過 11 碼");
  EXPECT_FALSE(findPartner(db(), "員工", "E1"));
  ui.fill("帳號", "12345678901");
  ui.alt('A');
  ui.screenshot("交易對象管理");
  EXPECT_EQ(ui.focused(), "代號");
  EXPECT_THAT(ui.rows(),
              Contains("E1|歐陽司馬長名|8810017|青嶼銀行營業部|12345678901|A123456789|104-91|台北市中山區"));
  ui.alt('A');
  EXPECT_EQ(ui.ok(), "員工      (E1)已建檔,代號不可重覆");

  // This employee has no partner row, yet the code counts as taken because the master already uses
  // it.
  add("emp", {{"員工代號", "E9"}});
  ui.fill("代號", "E9");
  ui.alt('U');
  EXPECT_EQ(ui.ok(), "員工      (E9)已建檔,代號不可重覆");
  ui.fill("代號", "E2");
  ui.alt('U');
  // The update renamed the master row from E1 to E2 instead of adding one. The name of six
  // characters is cut to the five that emp holds.
  EXPECT_EQ(stored("emp", {"員工代號", "姓名", "身份證字號", "付款行庫", "薪資帳號", "郵遞區號", "連絡地址"}),
            (QStringList{"E2|歐陽司馬長|A123456789|8810017|12345678901|10491|台北市中山區", "E9||||||"}));
  EXPECT_EQ(stored("cus", {"簡稱", "公司全銜"}), QStringList{"晨星文具|晨星文具"});

  ui.clickCell(ui.currentRow() + 1, "代號");
  EXPECT_EQ(ui.text("代號"), "") << "a partner of another kind";
}

TEST_F(Partners, DeletingIgnoresWhatWasTypedIntoTheBoxes) {
  partner("客戶", "A", "甲");
  partner("客戶", "B", "乙");
  open("a7交易對象管理");
  ui.choose("交易對象", "客戶");
  // B is typed into the box while the current row is still A; the question and the deletion go by
  // the row.
  ui.fill("代號", "B");
  ui.alt('D');
  EXPECT_EQ(ui.yes(), "確定刪除(A 甲)資料?");
  EXPECT_EQ(stored("cus", {"客戶編號"}), QStringList{"B"});
  EXPECT_EQ(ui.text("名稱"), "乙");

  // Changes the row behind the screen's back; the update must refuse and show the new values
  // rather than overwrite them.
  change("ctrl", {}, {{"名稱", "別人改的"}});
  ui.alt('U');
  EXPECT_THAT(ui.ok(), Has("已被其他工作站"));
  EXPECT_EQ(ui.text("名稱"), "別人改的");
}

TEST_F(Partners, KindsAreAddedAndRemovedButNotTheBuiltInOnes) {
  open("a7交易對象管理");
  ui.choose("交易對象", "廠商");
  ui.alt('R');
  EXPECT_EQ(ui.ok(), "廠商為系統預設, 不可刪除");
  ui.alt('G');
  for (const auto& [typed, message] : {std::pair("", "交易對象別不可空白"), {"客戶", "客戶已建檔"}}) {
    ui.fill("輸入新交易對象別", typed);
    ui.alt('Y');
    EXPECT_EQ(ui.ok(), message);
  }
  ui.fill("輸入新交易對象別", "客戶二");
  ui.screenshot("交易對象別新增");
  ui.alt('Y');
  EXPECT_EQ(ui.text("交易對象"), "廠商");
  // The new kind has no master table, and a name beginning with 客戶 must not lead to a row in cus.
  partner("客戶二", "A", "甲");
  EXPECT_EQ(db().from("cus").count(), 0);
  ui.choose("交易對象", "客戶二");
  ui.alt('R');
  EXPECT_EQ(ui.yes(), "確定移除(客戶二)整組全部資料?");
  EXPECT_EQ(db().from("ctrl").count(), 0);
  // The three built-in kinds are left; the added one went together with its partners.
  EXPECT_EQ(db().from("partner").count(), 3);
}

TEST_F(Partners, AMasterRowThatCannotBeWrittenLeavesNoPartner) {
  breakWrites("INSERT", "sup");
  const Row typed(db().table("ctrl"), {{"交易對象", "廠商"}, {"代號", "S"}, {"名稱", "禾豐"}});
  // Both ways of adding must undo the partner row when the master row fails.
  EXPECT_THROW(addPartner(db(), typed), Refusal);
  EXPECT_THROW(quickAddPartner(db(), typed), Refusal);
  EXPECT_EQ(db().from("ctrl").count(), 0);
}

TEST_F(Partners, ReadOnlyRightsOfferNothingThatWrites) {
  setRight(7, Access::ReadOnly);
  setRight(24, Access::ReadOnly);
  open("a7交易對象管理");
  for (const char* caption : {"加入", "更新", "刪除", "新增交易對象別", "移除交易對象群組"})
    EXPECT_FALSE(ui.isEnabled(caption)) << caption;
  open("s5更改交易對象代號");
  EXPECT_FALSE(ui.isEnabled("確定"));
  // The picker opened from this screen has an add button of its own, which has to be disabled too.
  ui.doubleClick("原交易對象代號");
  EXPECT_FALSE(ui.isEnabled("新增"));
}

TEST_F(Partners, ACodeChangeReachesEveryTableOfItsKindAlone) {
  struct Place {
    const char* table;
    const char* code;
    const char* kind;
  };
  // Tables shared by several kinds: a row belongs to a partner only if both kind and code match.
  const std::vector<Place> byKind = {
      {"chki", "付票人代號", "付票人類別"},
      {"chko", "收票人代號", "收票人類別"},
      {"rmts", "收款人代號", "收款人類別"},
      {"rmtset", "收款人代號", "收款人類別"},
      {"medias", "轉帳人代號", "轉帳人類別"},
      {"mediaset", "轉帳人代號", "轉帳人類別"},
      {"ctrl", "代號", "交易對象"}};
  // Tables that serve a single kind and therefore have no kind to compare.
  const std::vector<Place> ofOneKind = {
      {"cus", "客戶編號", "客戶"},     {"cusdept", "客戶編號", "客戶"}, {"out", "客戶編號", "客戶"},
      {"billsal", "客戶編號", "客戶"}, {"sup", "廠商編號", "廠商"},     {"txi", "廠商編號", "廠商"},
      {"billpay", "廠商編號", "廠商"}, {"emp", "員工代號", "員工"},     {"salmon", "員工代號", "員工"},
      {"emp1", "員工代號", "員工"},    {"timon", "員工代號", "員工"}};
  const std::map<QString, QString> newCodes = {{"客戶", "C"}, {"廠商", "S"}, {"員工", "E"}, {"客戶二", "X"}};
  // All rows start with code A, so a change that overlooked the kind would also move the rows of
  // the others.
  for (const Place& place : ofOneKind) add(place.table, {{place.code, "A"}});
  for (const Place& place : byKind) {
    for (const auto& [kind, code] : newCodes) add(place.table, {{place.kind, kind}, {place.code, "A"}});
  }
  add("saltax", {{"所得人代號", "A"}});

  for (const auto& [kind, code] : newCodes) changePartnerCode(db(), kind, "A", code);
  for (const Place& place : ofOneKind)
    EXPECT_EQ(stored(place.table, {place.code}), QStringList{newCodes.at(place.kind)}) << place.table;
  for (const Place& place : byKind) {
    EXPECT_THAT(stored(place.table, {place.kind, place.code}),
                testing::UnorderedElementsAre("客戶|C", "廠商|S", "員工|E", "客戶二|X"))
        << place.table;
  }
  // The code in saltax is not carried along by any of the four changes.
  EXPECT_EQ(stored("saltax", {"所得人代號"}), QStringList{"A"});

  // With the update of medias failing, the customer must still have code C, so the whole change is
  // one transaction.
  breakWrites("UPDATE", "medias");
  EXPECT_THROW(changePartnerCode(db(), "客戶", "C", "D"), Refusal);
  EXPECT_EQ(stored("cus", {"客戶編號"}), QStringList{"C"});
}

TEST_F(Partners, TheCodeChangeScreenRefusesTakenAndUnknownCodes) {
  partner("客戶", "A", "晨星文具有限公司");
  // M exists in the customer master without a partner and is refused as a new code all the same.
  add("cus", {{"客戶編號", "M"}});
  open("s5更改交易對象代號");
  ui.choose("交易對象類別", "客戶");
  // The messages pad the code to six places. B is free, so there the empty old code is what is
  // refused.
  const std::pair<QString, QString> refused[] = {
      {"", "新交易代號不可空白"},
      {"A", "新交易代號:A     已存在於系統中, 不可用此號代換"},
      {"M", "新交易代號:M     已存在於系統中, 不可用此號代換"},
      {"B", "舊交易代號:      不存在於系統中"}};
  for (const auto& [code, message] : refused) {
    ui.fill("新交易對象代號", code);
    ui.alt('Y');
    EXPECT_EQ(ui.ok(), message);
  }
  ui.doubleClick("原交易對象代號");
  ui.key(Qt::Key_Down);
  ui.type("\n");
  EXPECT_EQ(ui.text("名稱"), "晨星文具有限公司");
  // The box for the new code still holds B from the loop above, so Alt+Y can follow at once.
  EXPECT_EQ(ui.focused(), "新交易對象代號");
  ui.screenshot("更改交易對象代號");
  ui.alt('Y');
  EXPECT_EQ(ui.notices(), QStringList{"更新成功!"});
  EXPECT_EQ(stored("cus", {"客戶編號"}), (QStringList{"B", "M"}));
}

TEST_F(Partners, EachEmployeeRebuildWritesItsOwnFields) {
  add("emp",
      {{"員工代號", "E"},
       {"姓名", "林安"},
       {"付款行庫", "8880010"},
       {"薪資帳號", "1"},
       {"連絡地址", "台北"}});
  // A partner whose employee does not exist; the two rebuilds treat it differently.
  add("ctrl", {{"交易對象", "員工"}, {"代號", "GONE"}});
  // This rebuild brings over name, branch and account, leaves the address empty and keeps GONE.
  rebuildPartners(db(), PartnerIndex::EmployeeAccounts);
  EXPECT_EQ(stored("ctrl", kPartner), (QStringList{"員工|E|林安|8880010|1|||", "員工|GONE||||||"}));
  change("emp", {}, {{"薪資帳號", "2"}});
  // This one adds the address and removes GONE, but does not touch the account: it stays 1
  // although the master now says 2.
  rebuildPartners(db(), PartnerIndex::Employees);
  EXPECT_EQ(stored("ctrl", kPartner), QStringList{"員工|E|林安|8880010|1|||台北"});
}

}  // namespace
}  // namespace qorin::test
