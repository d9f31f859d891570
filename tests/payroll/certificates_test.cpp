/*
 * Sums pay rows into yearly tax certificates and checks them as stored rows, printed rows and the
 * bytes of the filed text. Pay goes into salmon, buildCertificates turns the pay of one year and
 * company into saltax rows, and certificatePrint and writeFilingFile work from what was built.
 * Tests that call setNumberingCode build again before they look at the numbers.
 */
#include "payroll/reports/certificateprint.h"
#include "payroll/staff.h"
#include "platform/files/file.h"

namespace qorin::test {
namespace {

using namespace payroll;

// Two employees with one pay row each. E2 is paid before E1 is, so certificates that come out with
// E1 first follow the employee's code and not the order in which pay was added.
class Certificates : public PayrollTest {
 protected:
  Certificates() {
    hire("E1", "甲", {{"身份證錯誤", true}});
    hire("E2", "乙");
    pay("E2", 3, 100);
    pay("E1", 5, 200);
  }
  // Each row brings 10 of non-fixed pay and 1 of tax besides the amount, so pay("E1", 5, 200)
  // makes a total of 210, a tax of 1 and a net of 209.
  void pay(const QString& code, int month, int amount, const QString& company = "01") {
    add("salmon",
        {{"年度", 115},
         {"月份", month},
         {"員工代號", code},
         {"公司編號", company},
         {"固定薪資", amount},
         {"非固定薪資", 10},
         {"所得稅", 1}});
  }
  // Answers the messages that the build logs. A build that refuses throws instead, and is caught
  // with refusalOf.
  QStringList build(const TaxYear& which) {
    logerror errors;
    buildCertificates(db(), which, errors);
    return errors.messages();
  }

  const TaxYear year{115, "01"};
};

TEST_F(Certificates, SumEachCompanysPayOfThoseOnFile) {
  pay("E2", 9, 300);
  pay("E2", 12, 5000, "02");
  pay("GONE", 1, 1);
  // Company 01 is built twice and still has two rows, so a build replaces its own certificates and
  // leaves those of 02 alone. E2's March and September give 110 + 310 = 420, tax 2 and net 418.
  // GONE has pay but was never hired, and gets no certificate.
  build(year);
  build({115, "02"});
  build(year);
  EXPECT_THAT(
      stored("saltax", {"公司編號", "製單編號", "所得人代號", "錯誤註記", "起始月", "終止月", "給付總額",
                        "扣繳稅額", "給付淨額"}),
      ElementsAre("01|0000000|E1|A|5|5|210|1|209", "01|0000001|E2||3|9|420|2|418",
                  "02|0000000|E2||12|12|5,010|1|5,009"));
  // An empty company stands for all of them, so number 0000000 is found once in 01 and once in 02.
  EXPECT_EQ(certificatePrint(db(), {115, ""}, "0000000", "0000000").rows.size(), 2);
}

TEST_F(Certificates, AreNumberedFromTheCodeOrNotAtAll) {
  build(year);
  for (const auto& [code, numbers] :
       {std::pair{"AB", "AB00000 AB00001"}, {"AB 12X", "AB00012 AB00013"}, {"AB99998", "AB99998 AB99999"}}) {
    setNumberingCode(db(), year, code);
    build(year);
    EXPECT_EQ(stored("saltax", {"製單編號"}).join(u' '), numbers);
  }
  // Two certificates need two numbers, and after AB99999 there is no second one, so the whole
  // build is refused.
  setNumberingCode(db(), year, "AB99999");
  EXPECT_THAT(refusalOf([&] { build(year); }), Has("99999"));
  setNumberingCode(db(), year, "CD");
  // Eleven months of 1,000,009 and the 110 of March make 11,000,209 for E2. This is logged, not
  // thrown, and the certificates of the last good build stay, still numbered AB99998 and AB99999.
  for (int month = 1; month <= 11; ++month) pay("E2", month, 999999);
  EXPECT_THAT(build(year), ElementsAre(Has("E2 的「給付總額」")));
  EXPECT_THAT(stored("saltax", {"製單編號"}), ElementsAre("AB99998", "AB99999"));
}

TEST_F(Certificates, AreNotFiledUnderAnUnsafeNameOrWithANegativeAmount) {
  const auto refusal = [&](const TaxYear& which) {
    return refusalOf([&] { writeFilingFile(station, which); });
  };
  EXPECT_EQ(refusal({0, "01"}), "年度不可空白");
  EXPECT_EQ(refusal({115, ""}), "公司不可空白");
  EXPECT_THAT(refusal(year), Has("沒有扣繳憑單"));
  // E1 comes to 210 - 890 = -680. The build stores that; the filing refuses it.
  pay("E1", 6, -900);
  build(year);
  EXPECT_THAT(refusal(year), Has("E1 的給付總額不可為負數"));
  for (const auto& [code, reason] :
       {std::pair{"", "不可空白"}, {"../", "英文字母或數字"}, {"C:\\", "英文字母或數字"}}) {
    // The negative total is still stored here, yet the reason given is the office's code, so the
    // code is checked before the amounts.
    change("own", {}, {{"所得稅稽徵機關", code}});
    EXPECT_THAT(refusal(year), Has(reason));
  }
  EXPECT_THAT(station.folder().entryList({"*.TXT"}), Not(Contains(Has("1234"))));
}

TEST_F(Certificates, AreFiledByteForByteInNumberOrder) {
  change("emp", employee("E1"), {{"姓名", "Amy O'Neil"}, {"戶籍地址", "台北市1-2號[B]"}});
  change("emp", employee("E2"), {{"姓名", "乙"}, {"戶籍地址", ""}});
  hire("E3", "丙", {{"公司編號", "02"}});
  const auto payIn100 =
      [&](const QString& code, int month, int fixed, int nonFixed, int tax, const QString& company = "01") {
        add("salmon",
            {{"年度", 100},
             {"月份", month},
             {"員工代號", code},
             {"公司編號", company},
             {"固定薪資", fixed},
             {"非固定薪資", nonFixed},
             {"所得稅", tax}});
      };
  payIn100("E1", 2, 999999, -5, 1000);
  payIn100("E1", 7, 1, 0, 0);
  // Pay of zero still earns a certificate, the second record below. E3 is paid by company 02 and
  // must not appear.
  payIn100("E2", 4, 0, 0, 0);
  payIn100("E3", 4, 500, 0, 0, "02");
  const TaxYear first{100, "01"};
  build(first);
  setNumberingCode(db(), first, "AB00007");
  build(first);
  const QString name = writeFilingFile(station, first);
  EXPECT_EQ(name, "A051234.TXT");
  // Field by field; ROC 100 is written 00, and the name is cut to ten bytes of its full-width form.
  const QString blank = "\u3000";
  // The total is 999,999 - 5 + 1 = 999,995 and the net 998,995, each in ten digits. The address
  // has ten full-width characters and fifty blanks, sixty in all.
  const QStringList firstRecord = {
      "00",
      "AB00007",
      "E1    ",
      "A123456789",
      "A",
      "Ａｍｙ" + blank + "Ｏ",
      "台北市１－２號〔Ｂ〕" + blank.repeated(50),
      "A05",
      "1234",
      "50",
      "04595257  ",
      "AB00007",
      "0000999995",
      "0000001000",
      "0000998995",
      "151226\r\n"};
  const QStringList secondRecord = {
      "00",
      "AB00008",
      "E2    ",
      "A123456789",
      " ",
      "乙" + blank.repeated(4),
      blank.repeated(60),
      "A05",
      "1234",
      "50",
      "04595257  ",
      "AB00008",
      "0000000000",
      "0000000000",
      "0000000000",
      "151226\r\n"};
  EXPECT_EQ(readFile(station.folder().filePath(name)), cp950(firstRecord.join("") + secondRecord.join("")));

  // With its pay moved to another year, a rebuild must also clear the old certificates, or they
  // could still be filed.
  change("salmon", field("年度") == 100, {{"年度", 101}});
  build(first);
  EXPECT_FALSE(db().from("saltax").where(first.rows()).exists());
  EXPECT_THAT(refusalOf([&] { writeFilingFile(station, first); }), Has("沒有扣繳憑單"));
}

TEST_F(Certificates, PrintByNumbersComparedAsText) {
  pay("E2", 12, 5000, "02");
  build({115, "02"});
  build(year);
  setNumberingCode(db(), year, "AB00100");
  build(year);
  const auto printed = [&](const QString& company, const QString& first, const QString& last) {
    return printedRows(certificatePrint(db(), {115, company}, first, last).rows, {"公司編號", "製單編號"});
  };
  // As text, "A" sorts after "9", so 9999999 ends the range before AB00100, and ZZ99999 takes in
  // both kinds of number.
  EXPECT_THAT(printed("", "0000000", "9999999"), ElementsAre("02|0000000"));
  EXPECT_THAT(printed("", "AB00101", "AB99999"), ElementsAre("01|AB00101"));
  EXPECT_THAT(printed("", "0000000", "ZZ99999"), ElementsAre("01|AB00100", "01|AB00101", "02|0000000"));
  EXPECT_THAT(printed("01", "0000000", "ZZ99999"), ElementsAre("01|AB00100", "01|AB00101"));
}

TEST_F(Certificates, TheScreenFollowsATypedYearOnceACompanyIsChosen) {
  build({114, "01"});
  build(year);
  open("h8所得扣繳憑單");
  ui.fill("所得給付年度", "114");
  // These are still the two certificates of 115: the typed year has no effect until a company is
  // chosen, and then 114, which has no pay, shows none.
  EXPECT_EQ(ui.rows().size(), 2);
  ui.choose("公司編號", "01");
  EXPECT_EQ(ui.rows().size(), 0);
  ui.fill("流水號起始碼", "ab00100");
  EXPECT_THAT(stored("tax", {"年度", "流水號起始碼"}), ElementsAre("114|AB00100", "115|0000000"));
  // Nothing was built for company 02, so there is no starting number to edit.
  ui.choose("公司編號", "02");
  EXPECT_FALSE(ui.isEnabled("流水號起始碼"));
}

}  // namespace
}  // namespace qorin::test
