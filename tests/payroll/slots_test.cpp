/*
 * Tests the salary slots: numbered columns whose names and exemptions are kept in "subj" while
 * their amounts sit in "emp" and "salmon". Inserting or deleting a slot moves names and amounts
 * together. Removing a name leaves the amounts in place until the slots are settled, which clears
 * them and recomputes declared pay and totals. Settling happens when the screen closes or the user
 * changes, and either has to wait if a total does not fit.
 */
#include "payroll/rules/slotchanges.h"
#include "payroll/staff.h"

namespace qorin::test {
namespace {

using namespace payroll;

class SalarySlots : public PayrollTest {
 protected:
  Progress quiet;
};

TEST_F(SalarySlots, MoveWithTheirAmountsAndNeverPushANamedOneOut) {
  // One letter of `names` stands for one named slot and "-" for an unnamed one; the amounts start
  // as 1 to 6, so the result shows where each went.
  struct Case {
    QString names;
    decltype(&insertSlot) operation;
    const char* at;
    QString expected;
  };
  // If the last slot is unnamed, everything from the insertion point shifts and the 6 drops off.
  // If it is named, the shift ends at the first gap: in the second case 3 is lost while 4, 5 and 6
  // stay. The third case has its only gap before the insertion point, so it is refused.
  const Case cases[] = {
      {"ab-c--", insertSlot, "plus02", "a-b-c- 1|0|2|3|4|5"},
      {"ab-c-d", insertSlot, "plus01", "-abc-d 0|1|2|4|5|6"},
      {"a-bcde", insertSlot, "plus03", "科目已滿,不可插入"},
      {"abcde-", insertSlot, "plus06", "abcde- 1|2|3|4|5|0"},
      {"abcdef", deleteSlot, "plus02", "acdef- 1|3|4|5|6|0"},
      {"abcdef", deleteSlot, "plus06", "abcde- 1|2|3|4|5|0"},
  };
  add("salmon", {});
  for (const Case& each : cases) {
    Names codes;
    for (int number = 1; number <= 6; ++number) {
      codes.push_back(schema::numbered("plus", number));
      nameSlot(codes.back().text(), QString(each.names[number - 1]).remove(u'-'));
      change("salmon", {}, {{codes.back(), number}});
    }
    QString outcome = refusalOf([&] { each.operation(db(), *db().find("subj", {each.at}), quiet); });
    if (outcome.isEmpty()) {
      for (const Slot& slot : readSlots(db(), SlotGroup::Addition))
        outcome += slot.isNamed() ? slot.name : "-";
      outcome += u' ' + stored("salmon", codes).front();
    }
    EXPECT_EQ(outcome, each.expected);
  }
}

TEST_F(SalarySlots, AnInsertThatFailsHalfwayMovesNothing) {
  hire("E1", "甲");
  generate({november});
  // Breaks the move at the staff table; the slot names and the pay records must then be unchanged
  // as well.
  db().connection().run(
      "CREATE TEMP TRIGGER broken BEFORE UPDATE ON emp BEGIN SELECT raise(ABORT, 'x'); END");
  EXPECT_ANY_THROW(insertSlot(db(), *db().find("subj", {"basic01"}), quiet));
  EXPECT_EQ(readSlots(db()).front().name + stored("salmon", {"basic01"}).front(), "本薪30,000");
}

TEST_F(SalarySlots, AreKeptOnTheirScreenAndSettledHoweverItCloses) {
  hire("E1", "日薪",
       {{"basic01", 1000},
        {"basic02", 200},
        {"basic03", 100},
        {"自動計算", true},
        {"薪別", "日薪"},
        {"勞保費", 50}});
  hire("E2", "手動", {{"申報薪資", 777}});
  generate({november});
  open("h5薪資科目");
  ui.clickCell(1, "科目名稱");
  ui.click("插入科目");
  ui.type("主管加給\n");
  ui.screenshot("薪資科目");
  EXPECT_EQ(ui.rows({"科目名稱"}).mid(0, 4), (QStringList{"本薪", "主管加給", "職務加給", "伙食津貼"}));
  ui.clickCell(2, "科目名稱");
  // Removes only the name of 職務加給, now in basic03. Its 200 is still stored at the check below and
  // goes when the screens close.
  ui.key(Qt::Key_Delete);
  ui.click("非固定薪資(-)");
  ui.click("刪除科目");
  EXPECT_EQ(ui.no(), "確定刪除科目(請假扣款)?");
  EXPECT_EQ(stored("emp", {"basic02", "basic03", "basic04"}).front(), "0|200|100");

  ui.run([&] { window.closeScreens(); });
  // The daily 1,000 counts 30 times; the meal allowance stays out of it. E2 is not computed
  // automatically and keeps 777.
  EXPECT_THAT(stored("emp", {"basic03", "申報薪資"}), ElementsAre("0|30,000", "0|777"));
  // Gross drops to 1,000 + 100 once the 200 is cleared, while 固定薪資 keeps the 1,300 it was
  // generated with.
  EXPECT_EQ(stored("salmon", {"basic03", "固定薪資", "應領總額", "扣款總額", "實付薪資"}).front(),
            "0|1,300|1,100|50|1,050");
}

TEST_F(SalarySlots, ClosingDeclaresTheNamedTaxableFixedPayOfWhateverWage) {
  // basic03 is exempt and basic05 has no name, so of these only 30,000 + 5,000 is declared.
  const Assignments pay = {{"basic01", 30000}, {"basic02", 5000}, {"basic03", 2000}, {"basic05", 4000}};
  const std::pair<Assignments, QString> cases[] = {
      {{{"自動計算", true}, {"薪別", "月薪"}}, "35,000"},
      {{{"自動計算", true}, {"薪別", "日薪"}, {"basic01", 1000}, {"basic02", 200}, {"basic03", 100}},
       "36,000"},
      {{{"自動計算", true}, {"薪別", ""}, {"申報薪資", 1}}, "35,000"},
      {{{"自動計算", false}, {"薪別", "月薪"}, {"申報薪資", 777}}, "777"},
  };
  QStringList expected;
  for (int i = 0; i < int(std::size(cases)); ++i) {
    Assignments values = pay;
    // Appended last, a case's own values win over the common ones: the daily wage gives (1,000 +
    // 200) * 30 = 36,000.
    values.insert(values.end(), cases[i].first.begin(), cases[i].first.end());
    hire(QString("E%1").arg(i), "某", values);
    expected << cases[i].second;
  }
  logerror errors;
  EXPECT_TRUE(settleSlots(db(), quiet, errors));
  EXPECT_EQ(stored("emp", {"申報薪資"}), expected);
  EXPECT_THAT(stored("emp", {"basic05"}), testing::Each(testing::Eq("0")));

  nameSlot("basic01", "");
  nameSlot("basic02", "");
  EXPECT_TRUE(settleSlots(db(), quiet, errors));
  EXPECT_THAT(stored("emp", {"申報薪資"}), ElementsAre("0", "0", "0", "777"));
}

TEST_F(SalarySlots, TheScreenStaysOpenWhileATotalWouldNotFit) {
  // 40,000 * 30 is too wide. The 5 in the unnamed basic09 shows whether settling wrote anything.
  hire("E1", "甲", {{"basic01", 40000}, {"basic09", 5}, {"自動計算", true}, {"薪別", "日薪"}});
  open("h5薪資科目");
  ui.click("關閉");
  EXPECT_THAT(ui.errors(), ElementsAre(Has("E1 的「申報薪資」1,200,000")));
  EXPECT_THAT(stored("emp", {"basic09"}), ElementsAre("5"));
  // Making the basic pay exempt takes it out of the declared pay, so the total fits and the screen
  // can close.
  ui.clickCell(0, "免稅");
  ui.click("關閉");
  EXPECT_EQ(ui.title(), "");
  EXPECT_THAT(stored("emp", {"basic09"}), ElementsAre("0"));
}

TEST_F(SalarySlots, AChangeOfUserWaitsUntilTheyAreSettled) {
  hire("E1", "甲", {{"basic01", 999999}, {"basic02", 999999}, {"basic09", 5}, {"自動計算", true}});
  open("h5薪資科目");
  ui.menu("A.基本資料", "X.退出系統");
  ui.screenshot("退出系統-薪資科目");
  EXPECT_THAT(ui.errors(), ElementsAre(Has("E1 的「申報薪資」")));
  EXPECT_EQ(ui.title(), "薪資科目設定");
  EXPECT_EQ(station.osystem.username, "SUPERVISOR");
  EXPECT_THAT(stored("emp", {"basic09"}), ElementsAre("5"));
  // Leaves 999,999, the widest amount that still fits, so the next attempt goes through.
  change("emp", {}, {{"basic02", 0}});
  ui.key(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(ui.title(), "使用者登錄");
  EXPECT_THAT(stored("emp", {"basic09"}), ElementsAre("0"));
}

TEST_F(SalarySlots, AreSettledAgainWhenChangedAfterAChangeOfUserThatAnotherScreenStopped) {
  hire("E1", "甲", {{"basic09", 5}});
  open("h5薪資科目");
  open("a2客戶資料");
  ui.type("c1");
  ui.key(Qt::Key_F4, Qt::AltModifier);
  // The slots are settled before the customer screen asks about its unsaved entry; cancelling
  // there stops the change of user but not the settling.
  ui.answer(QMessageBox::Cancel);
  EXPECT_EQ(stored("emp", {"basic01", "basic09"}).front(), "30,000|0");
  open("h5薪資科目");
  ui.clickCell(0, "科目名稱");
  ui.key(Qt::Key_Delete);
  ui.key(Qt::Key_F4, Qt::AltModifier);
  // Answers the customer screen again, this time letting the change go on. basic01 is 0 only if
  // the slots were settled a second time.
  ui.no();
  EXPECT_EQ(ui.title(), "使用者登錄");
  EXPECT_EQ(stored("emp", {"basic01"}).front(), "0");
}

}  // namespace
}  // namespace qorin::test
