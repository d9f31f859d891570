/*
 * Fills the payroll tables with the longest names and largest amounts, then walks through the
 * screens and papers to see that nothing is cut. The constructor sets up everything in an order
 * that matters, because pay is generated from the employees before their records are overwritten.
 * November then carries the extreme amounts for the lists and payslips, while December keeps
 * computed pay, with a negative amount among it.
 */
#include "payroll/staff.h"
#include "platform/values/big5.h"

namespace qorin::test {
namespace {

/// Every payroll screen and paper with names that fill their fields and the largest amounts they hold.
class Longest : public PayrollTest {
 protected:
  Longest() {
    change("own", field("公司編號") == "01",
           {{"公司簡稱", name(8)}, {"公司名稱", name(30)}, {"公司地址", name(40)}, {"負責人", name(5)}});
    change("c_dept", field("部門代號") == "01", {{"部門名稱", name(10)}});
    change("bankall1", field("分行代號") == "0010", {{"分行名稱", name(10)}});
    // Must come before the screens open, so that each pay item has a six-character label beside
    // its amount.
    for (const payroll::Slot& slot : payroll::readSlots(db())) nameSlot(slot.code.text(), name(6));
    const Assignments person = {
        {"姓名", name(5)},
        {"現任職稱", name(8)},
        {"連絡地址", name(30)},
        {"戶籍地址", name(30)},
        {"籍貫", name(5)},
        {"電話1", "0912-345-678-99"},
        {"電話2", "0912-345-678-99"},
        {"到職日期", Date::roc(115, 11, 1)},
        {"離職日期", Date::roc(115, 12, 20)},
        {"出生日期", Date::roc(80, 12, 31)},
        {"付款行庫", "8880010"},
        {"basic01", kLargest},
        {"扶養人數", 99}};
    hire("E00001", "", person);
    hire("E00002", "", person);
    // With no basic pay and 99,999 of insurance, E00002 ends December at -99,999, which tests the
    // width of the minus sign. It has to be set before the pay is generated.
    change("emp", employee("E00002"), {{"basic01", 0}, {"勞保費", 99'999}});
    generate({november});
    generate({december});
    // The amounts that a list or a payslip can meet, though no computation would give them all at once.
    for (const payroll::Slot& slot : payroll::readSlots(db())) most_.push_back({slot.code, kLargest});
    // These totals are written directly and need not agree with the items, as only their width
    // matters.
    for (const char* total :
         {"加班費", "全勤獎金", "固定稅額", "非固定稅額", "所得稅", "固定薪資", "應領總額", "扣款總額",
          "實付薪資"})
      most_.push_back({total, kLargest});
    most_.push_back({"勞保費", 99'999});
    most_.push_back({"健保費", 99'999});
    // Overwrites November alone. December must stay as computed for the negative amount shown
    // later.
    change("salmon", november.records(), most_);
    Assignments wholeEmployee = {
        {"申報薪資", kLargest}, {"固定稅款", kLargest}, {"投保金額", kLargest}, {"眷屬投保人數", 99},
        {"勞保費", 99'999},     {"健保費", 99'999},     {"薪別", "日薪"}};
    // Builds the field names basic01 to basic16, padded with a zero to two digits.
    for (int slot = 1; slot <= 16; ++slot)
      wholeEmployee.push_back({QString("basic%1").arg(slot, 2, 10, QChar('0')), kLargest});
    // Comes after both months are generated; earlier, these amounts would have gone into the
    // computed pay of December.
    change("emp", {}, wholeEmployee);
    add("emp1",
        {{"員工代號", "E00001"},
         {"項次", 1},
         {"姓名", name(5)},
         {"身份證字號", "A223456781"},
         {"稱謂", "3"},
         {"出生日期", Date::roc(100, 12, 31)},
         {"加保日期", Date::roc(115, 12, 31)},
         {"退保日期", Date::roc(115, 12, 31)}});
    // Raises the top bracket's income from 500,000 to 999,999. The next change finds the row by
    // that new value, so the two cannot be swapped.
    change("montax", field("月薪所得") == 500000, {{"月薪所得", kLargest}});
    change("montax", field("月薪所得") == kLargest,
           {{"扶養0人", kLargest}, {"扶養5人", kLargest}, {"扶養11人", kLargest}});
    add("tax", {{"年度", 115}, {"公司編號", "01"}, {"流水號起始碼", "AB99998"}});
    // The last two numbers of the AB series, matching the starting code above. The addresses are
    // sixty characters long, and the net amount is negative to include the sign.
    for (const char* number : {"AB99998", "AB99999"}) {
      add("saltax",
          {{"年度", 115},
           {"公司編號", "01"},
           {"製單編號", number},
           {"所得人代號", "E00001"},
           {"所得人姓名", QString(10, u'長')},
           {"身份證號", "A123456789"},
           {"錯誤註記", "A"},
           {"所得人地址", QString(59, u'長') + "尾"},
           {"給付總額", 9'999'999},
           {"扣繳稅額", 9'999'999},
           {"給付淨額", -999'999},
           {"起始年", 115},
           {"起始月", 12},
           {"終止年", 115},
           {"終止月", 12}});
    }
    add("timon",
        {{"年度", 115},
         {"月份", 12},
         {"員工代號", "E00001"},
         {"工作天數", 99},
         {"正工天數", 99.99_d},
         {"加班天數", 999.99_d},
         {"總出勤天數", 99},
         {"曠職天數", 99.99_d},
         {"公假天數", 99.99_d},
         {"病假天數", 99.99_d},
         {"婚假天數", 99.99_d},
         {"喪假天數", 99.99_d},
         {"產假天數", 99.99_d},
         {"事假天數", 999.99_d},
         {"遲到次數", 99},
         {"遲到分鐘", 99'999},
         {"早退次數", 99},
         {"早退分鐘", 99'999},
         {"未打卡次數", 99'999}});
  }

  // Ends in a different character from the rest, so a text that lost its end no longer matches:
  // name(5) is 長長長長尾.
  static QString name(int characters) { return QString(characters - 1, u'長') + "尾"; }

  /// Pictures what is in front, and fails the test for each of its boxes that does not show all it holds.
  void look(const QString& picture) {
    ui.screenshot(picture);
    // The picture is taken first, so a failure has its image, and the test goes on to the other
    // screens.
    EXPECT_THAT(ui.clippedBoxes(), testing::IsEmpty()) << "cut in " << picture.toStdString();
  }
  /// Prints with the button and answers the text of the pages.
  QString printBy(const QString& button) {
    ui.click(button);
    return print();
  }

  static constexpr int kLargest = 999'999;
  Assignments most_;  ///< Of every pay record of November.
};

TEST_F(Longest, NamesAndAmountsAreShownAndPrintedWhole) {
  open("h1人事資料");
  look("人事資料-最長");
  ui.page("健保眷屬資料");
  look("人事資料-眷屬-最長");
  ui.page("基本資料瀏覽");
  look("人事資料-瀏覽-最長");
  ui.page("基本資料");
  ui.alt('Z');
  // An empty name matches everyone, so the list opens with both employees.
  ui.type("\n");
  look("姓名搜尋-最長");
  ui.key(Qt::Key_Escape);
  ui.alt('P');
  // A date at the start of the year, before both employees' first day of 1 November and last day
  // of 20 December.
  ui.fill("到職/離職日期", "1150101");
  look("人事資料列印-最長");
  for (const char* paper : {"公司全體員工基本資料", "新進員工資料", "離職員工資料"})
    EXPECT_THAT(printBy(paper), Has(name(5))) << paper;
  ui.closeAll();

  open("h2薪資基本資料");
  look("薪資基本資料-最長");
  ui.page("薪資勞健保資料");
  look("薪資基本資料-勞健保-最長");
  ui.page("瀏覽");
  look("薪資基本資料-瀏覽-最長");
  // name(6) takes twelve bytes in Big5, and the first ten are five 長 without the 尾. Two employees
  // with sixteen items each make 32 matches.
  ui.alt('P');
  // Every slot of both employees, each name beside its amount.
  EXPECT_EQ(printBy("列印").count(big5::left(name(6), 10) + ": 999,999"), 2 * 16);
  ui.closeAll();

  open("h3薪資所得稅額級距表");
  // Goes to the last row, the bracket raised to 999,999.
  ui.key(Qt::Key_End, Qt::ControlModifier);
  look("稅額級距表-最長");
  ui.closeAll();

  open("h4薪資發放");
  look("薪資發放-最長");
  // Steps from E00001 to E00002 in December, the record with the negative pay.
  ui.alt('N');
  EXPECT_EQ(ui.text("實付薪資"), "-99,999");
  look("薪資發放-負數");
  ui.page("薪資瀏覽");
  look("薪資發放-瀏覽-最長");
  ui.page("薪資");
  ui.alt('P');
  // Turns from December to November, whose records hold 999,999 in each item.
  ui.fill("月份", "11");
  EXPECT_THAT(
      printBy("員工薪資單"), AllOf(Has(name(30) + " 115 年 11 月 第 1 次發薪 薪資單"), Has("999,999")));
  EXPECT_THAT(printBy("月薪發放清單"), Has("999,999"));
  ui.choose("公司別", "01");
  look("薪資印表-最長");
  EXPECT_THAT(printBy("員工異動申請書"), Has(name(5)));
  // Each dialog is closed with Alt+C before the next shortcut, which is meant for the screen
  // behind it.
  ui.alt('C');
  ui.alt('W');
  ui.choose("公司別", "01");
  ui.choose("部門", "01");
  look("薪資轉帳-最長");
  ui.alt('C');
  ui.alt('K');
  look("資料鎖定-最長");
  ui.alt('C');
  ui.alt('A');
  ui.choose("公司別", "01");
  look("月薪產生-最長");
  ui.alt('C');
  ui.closeAll();

  open("h6個人薪資總表");
  ui.fill("區間", "115");
  ui.choose("公司別", "01");
  look("個人薪資總表-條件-最長");
  EXPECT_THAT(printBy("列印"), Has("999,999"));
  ui.closeAll();
  open("h6年度薪資");
  ui.choose("承辦公司", "01");
  look("年度薪資-條件-最長");
  // Under the company's full name, like the other lists.
  EXPECT_THAT(printBy("列印"), AllOf(Has(name(30)), Has(name(5))));
  ui.closeAll();

  open("h7月出勤");
  look("月出勤-最長");
  ui.page("出勤瀏覽");
  look("月出勤-瀏覽-最長");
  ui.page("出勤");
  ui.alt('P');
  ui.choose("公司別", "01");
  look("月出勤印表-最長");
  EXPECT_THAT(printBy("月出勤報表"), AllOf(Has(name(30)), Has("99,999")));
  ui.closeAll();

  open("h8所得扣繳憑單");
  look("扣繳憑單-最長");
  ui.alt('P');
  ui.fill("所得給付年度", "115");
  // The range takes in both stored numbers, AB99998 and AB99999.
  ui.fill("製單起始號碼", "AB00000");
  ui.fill("製單終止號碼", "AB99999");
  ui.choose("公司編號", "01");
  look("扣繳憑單列印-最長");
  EXPECT_THAT(printBy("列印"), AllOf(Has("9,999,999"), Has(name(30))));
  ui.closeAll();

  // The amounts of November are too wide to add up, and the closing step would refuse them.
  Assignments none = most_;
  // Keeps the field names and clears the amounts, so the change resets just what the constructor
  // filled. It comes this late because the papers above still need the large amounts.
  for (auto& [name, amount] : none) amount = 0;
  change("salmon", november.records(), none);
  open("h5薪資科目");
  look("薪資科目-最長");
  ui.click("關閉");
}

}  // namespace
}  // namespace qorin::test
