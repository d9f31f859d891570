/*
 * Checks the printed lists, partly through the report functions' rows and partly through text
 * printed from the screens. The constructor hires three employees and generates November and
 * December, and the tests then alter staff or pay records to show which of the two a print relies
 * on. Dates, companies and amounts are chosen to fall on either side of a selection.
 */
#include <QComboBox>
#include <QLineEdit>

#include "payroll/reports/payprints.h"
#include "payroll/staff.h"

namespace qorin::test {
namespace {

using namespace payroll;

class PayrollPrints : public PayrollTest {
 protected:
  PayrollPrints() {
    // E1 and E3 start one day apart, on the 26th and 25th, so that the list of new staff, printed
    // on 115/12/26, takes the first and leaves out the second.
    hire("E1", "王小明", {{"公司編號", "02"}, {"到職日期", Date::roc(115, 11, 26)}, {"付款行庫", "8880010"}});
    hire("E2", "陳美玲",
         {{"basic03", 2400},
          {"basic04", 1800},
          {"勞保費", 700},
          {"薪別", "月薪"},
          {"連絡地址", "台北市大安區和平東路二段 106 號 5 樓"}});
    hire("E3", "歐陽志強", {{"到職日期", Date::roc(115, 11, 25)}, {"離職日期", Date::roc(115, 12, 15)}});
    nameSlot("basic04", "交通通訊補助");
    generate({november});
    generate({december});
  }
  QString printBy(const QString& button) {
    ui.click(button);
    return print();
  }
};

TEST_F(PayrollPrints, ListsShowSixteenItemsToAPage) {
  // Naming the blank slots too makes the list long enough to need three pages per employee.
  for (const Slot& slot : readSlots(db())) {
    if (!slot.isNamed()) nameSlot(slot.code.text(), "津貼" + slot.code.text().right(2));
  }
  EXPECT_THAT(
      printedRows(monthlyPayList(db(), december, "01").rows, {"pageno", "員工代號", "fd03", "fd14"}),
      ElementsAre("1|E2|2,400|0", "1|E3|0|0", "2|E2|0|700", "2|E3|0|0", "3|E2|33,500|0", "3|E3|30,000|0"));
  open("h6個人薪資總表");
  ui.fill("員工編號", "E2");
  ui.screenshot("個人薪資總表-條件");
  const QStringList pages = printBy("列印").split(u'\f');
  // The slot name 交通通訊補助 is cut to four characters here. The sums cover two months: 2 * 2,400 and
  // 2 * 1,800.
  EXPECT_THAT(pages[0], AllOf(Has("E2 陳美玲"), Has("交通通訊 "), Has("(共 2 筆) 60,000 0 4,800 3,600")));
  EXPECT_THAT(pages[2], Has("01 12 1 34,200 700 33,500"));
  EXPECT_THAT(pages[3], Has("E3 歐陽志強"));
  ui.fill("區間", "");
  ui.alt('P');
  EXPECT_EQ(ui.ok(), "區間輸入不齊全!");
}

TEST_F(PayrollPrints, OfARunGoByTheCompanyOnTheRecord) {
  // The records keep E3 and company 01. E2 is therefore still listed under 01, while E3, whose
  // code no longer leads to an employee, drops out of the list.
  change("emp", employee("E3"), {{"員工代號", "X3"}});
  change("emp", employee("E2"), {{"公司編號", "02"}});
  open("h4薪資發放");
  ui.alt('P');
  ui.screenshot("薪資印表");
  // The list of companies shows more than a code's two digits.
  const auto* companies = ui.front()->findChild<QComboBox*>();
  EXPECT_GE(companies->lineEdit()->width(), companies->fontMetrics().horizontalAdvance("0000"));
  ui.click("員工異動申請書");
  EXPECT_EQ(ui.ok(), "請選擇公司編號!");
  ui.fill("迄號", "E1");
  EXPECT_THAT(printBy("員工薪資單"), AllOf(Has("王小明"), Not(Has("陳美玲"))));
  ui.choose("公司別", "01");
  EXPECT_THAT(
      printBy("月薪發放清單"), AllOf(Has("E2 陳美玲 00110000010 30,000 0 2,400 1,800"), Has("共 1 筆")));
  EXPECT_THAT(printBy("員工異動申請書"), AllOf(Has("晴川實業股份有限公司"), Has("04595257")));
  // The end code E1 still applies to payslips, and E1 belongs to company 02, so nothing is left
  // for 01.
  ui.click("員工薪資單");
  EXPECT_EQ(ui.ok(), "無資料可印");
}

TEST_F(PayrollPrints, TheYearlyListSumsThePositivePayOfEachMonth) {
  generate({{{115, 12}, "2"}});
  // A negative month counts as 0 and does not reduce the year's sum. E1 vanishes below because no
  // company has the code ZZ.
  change("salmon", employee("E3") && november.records(), {{"實付薪資", -5}});
  change("salmon", employee("E1"), {{"公司編號", "ZZ"}});
  EXPECT_THAT(
      printedRows(yearlyPayList(db(), 115, "").rows, {"公司簡稱", "員工代號", "十一月", "十二月", "合計"}),
      ElementsAre("晴川|E2|33,500|67,000|100,500", "晴川|E3|0|60,000|60,000"));
  open("h6年度薪資");
  ui.screenshot("年度薪資-條件");
  EXPECT_THAT(printBy("列印"), Has("33,500 127,000 160,500"));
}

TEST_F(PayrollPrints, OfTheStaffSelectByDateAndNameEachAmount) {
  open("h1人事資料");
  ui.alt('P');
  ui.screenshot("人事資料列印");
  EXPECT_THAT(
      printBy("公司全體員工基本資料"), AllOf(Has("王小明"), Has("和平東路"), Has("歐陽志強"), Has("管理部")));
  EXPECT_THAT(printBy("新進員工資料"), AllOf(Has("王小明"), Has("岱沐商銀營業部"), Not(Has("歐陽志強"))));
  EXPECT_THAT(printBy("離職員工資料"), AllOf(Has("歐陽志強"), Not(Has("陳美玲"))));
  ui.alt('C');
  // A blank slot ahead of the others must not shift names against amounts.
  nameSlot("basic02", "");
  open("h2薪資基本資料");
  ui.alt('P');
  ui.screenshot("薪資資料列印");
  EXPECT_THAT(printBy("列印"), AllOf(Has("伙食津貼: 2,400"), Has("交通通訊補: 1,800")));
}

}  // namespace
}  // namespace qorin::test
