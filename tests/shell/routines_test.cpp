/*
 * Checks the shared rules by tables of input and expected answer: check digits, amounts in words,
 * the fixed-width forms of media files, filter conditions and the locked update of a table. The
 * first tests call plain functions. The filter and update tests work on a database from the office
 * fixture and judge by the rows that are found or left. Several cases hold SQL fragments, which
 * must act as plain text.
 */
#include "shell/rules/routines.h"

#include "shell/rules/filter.h"
#include "shell/rules/updateform.h"
#include "support/office.h"

namespace qorin::test {
namespace {

TEST(Routines, BusinessNumbersAndNationalIds) {
  // The answer is 0 for a number that passes, 1 for a wrong business number, 2 for a wrong
  // personal number and 3 for another length. For 04595257 the digit sums of the weighted digits
  // are 0+8+5+9+5+4+2+7 = 40, which passes; ending in 8 it gives 41. Five Chinese characters get a
  // 2, as ten places do, because each takes two bytes in cp950.
  const std::pair<const char*, int> cases[] = {
      {"          ", 0},
      {"04595257", 0},
      {"04595258", 1},
      {"10458575", 0},
      {"10458574", 0},
      {"X4595257", 0},
      {"00000009", 1},
      {"A123456789", 0},
      {"A123456788", 2},
      {"a123456789", 2},
      {"A323456785", 2},
      {"I100000003", 0},
      {"一二三四五", 2},
      {"1234567", 3},
      // Business numbers whose sum is divisible by 5 only, the last with a 7 in the seventh place.
      {"02822604", 0},
      {"04595252", 0},
      {"26020672", 0},
      {"12345678", 1},
      {"11111111", 1},
      // Residents' numbers: since 2021 an 8 or 9 in the second place, before then a letter A to D.
      {"A812345671", 0},
      {"A912345673", 0},
      {"A812345672", 2},
      {"AA12345675", 0},
      {"FD12345676", 0},
      {"AA12345674", 2},
      {"AE12345673", 2},
      {"Aa12345675", 2},
      {"A712345679", 2}};
  for (const auto& [number, answer] : cases) EXPECT_EQ(int(checkban(number)), answer) << number;
}

TEST(Routines, HomeBankCheckDigit) {
  // The sums are 10, 0, 12 and, with a fourth digit of 2, only 2.
  for (const char* number : {"", "00100000041", "00000000001", "0000010003", "99929000019"})
    EXPECT_TRUE(checkacc(number)) << number;
  // One more in the last place than the number that passes above.
  EXPECT_FALSE(checkacc("00100000042"));
  // This number passes checkacc, so a correct check digit alone does not make a home account.
  EXPECT_FALSE(isHomeAccount("0000010003"));
}

TEST(Routines, AmountsInCapitalNumerals) {
  // A gap inside a group of four digits is read as one 零, as in 1005, but 10050 has none after 萬.
  // Groups that are empty are left out: 100000001 goes from 億 straight to the last digit.
  const std::pair<Decimal, const char*> cases[] = {
      {15, "壹拾伍元整"},          {1005, "壹仟零伍元整"},
      {1050, "壹仟零伍拾元整"},    {10050, "壹萬伍拾元整"},
      {20000000, "貳仟萬元整"},    {100000001, "壹億壹元整"},
      {10000.5_d, "壹萬元伍角整"}, {1234.29_d, "壹仟貳佰參拾肆元貳角玖分整"},
      {-2500, "負貳仟伍佰元整"},   {-0.75_d, "零元整"},
      {3000000000000, "參兆元整"}, {123456789, "壹億貳仟參佰肆拾伍萬陸仟柒佰捌拾玖元整"}};
  for (const auto& [amount, words] : cases) EXPECT_EQ(ntdollar(amount), words);
}

TEST(Routines, MediaFormsNeverDropADigitOrReadGarbageAsZero) {
  // The two numbers are the digits before and after the decimal point, which is not written: 13
  // and 2 make 15 places. A value that is negative or too long gives no result.
  EXPECT_EQ(tonum(1500.5_d, 13, 2), "000000000150050");
  EXPECT_EQ(tonum(0.05_d, 5, 2), "0000005");
  EXPECT_FALSE(tonum(-1, 5, 2));
  EXPECT_FALSE(tonum(100000, 5, 2));
  EXPECT_EQ(leadzero(" 12", 4), "0012");
  EXPECT_FALSE(leadzero("12345", 4));
  // Leading spaces are accepted, and so is an empty text.
  EXPECT_EQ(decodenum("      000150050", 13, 2), 1500.5_d);
  EXPECT_EQ(decodenum("", 13, 2), Decimal());
  // In turn: a letter O at the end, a minus sign, too few places, and a space between digits.
  for (const char* text : {"00000000015005O", "-00000000150050", "150050", "0000 0000150050"})
    EXPECT_FALSE(decodenum(text, 13, 2)) << text;
  EXPECT_EQ(todate(Date::roc(89, 8, 10)), "00890810");
  EXPECT_EQ(shortname("database\\qorin/chki.dbf"), "chki.dbf");
}

using Filter = OfficeTest;

TEST_F(Filter, ConditionsSelectWhatTheySay) {
  add("chki", {{"序號", "1"}, {"付款人", "AbC商行"}, {"票據金額", 100}, {"已兌現", true}});
  add("chki", {{"序號", "2"}, {"付款人", "大abc"}, {"票據金額", 200}, {"票到期日", Date::roc(115, 3, 1)}});
  add("chki", {{"序號", "3"}, {"票據金額", 300}});
  // field, comparison, value, then any of 否, 大小寫, 或
  const std::pair<QList<QStringList>, const char*> cases[] = {
      {{{"付款人", "近似", "ABC"}}, "12"},
      {{{"付款人", "近似", "abc", "大小寫"}}, "2"},
      {{{"付款人", "近似", ""}}, ""},
      {{{"付款人", "=", "ab"}}, "1"},
      {{{"付款人", "<>", "ab"}}, "23"},
      {{{"付款人", "空白", ""}}, "3"},
      {{{"票據金額", "<", "200.005"}}, "12"},
      {{{"票到期日", "<", "115/03/01"}}, "13"},
      {{{"已兌現", "=", "恆為真", "否"}}, "23"},
      {{{"序號", "=", "1", "或"}, {"票據金額", ">", "100"}, {"付款人", "空白", ""}}, "13"},
      {{{"", "", ""}}, "123"},
      {{{"付款人", "近似", "' OR ''='"}, {"付款人", "=", "%"}}, ""},
      {{{"付款人", "<>", "') OR (1=1"}}, "123"},
  };
  for (const auto& [lines, expected] : cases) {
    RowSet conditions = filter::whereDB();
    for (const QStringList& words : lines) {
      // The flags may stand in any place after the value, and lines are joined by 且 unless 或 is
      // given.
      conditions.append(
          {{"欄位名稱", words[0]},
           {"條件", words[1]},
           {"條件值", words[2]},
           {"否", words.contains("否")},
           {"大小寫", words.contains("大小寫")},
           {"邏輯", words.contains("或") ? "或" : "且"}});
    }
    const Condition built = filter::WhereList(conditions, db().table("chki"), station.today(), 4);
    EXPECT_EQ(printedRows(db().from("chki").where(built).all(), {"序號"}).join(""), expected)
        << lines[0].join(u' ').toStdString();
  }
}

using UpdateForm = OfficeTest;

TEST_F(UpdateForm, WritesUnderALockThatKeepsOthersOut) {
  add("pro", {{"貨品編號", "AB1"}});
  const auto other = colleague();
  other->database().connection().setPatience(1);
  updateform update(db());
  update.open("pro");
  // The lock is taken by open, not by the first change, so the second workstation is turned away
  // at once.
  EXPECT_THROW(updateform(other->database()).open("pro"), Busy);
  // The row is built on the columns of out1 but goes into pro, the table that was opened.
  update.append(Row(schema::table("out1"), {{"貨品編號", "C"}}));
  // C is already appended here, so its survival shows that this text deletes nothing. The next
  // call deletes by the beginning of the value: AB takes AB1.
  update.deleteall("1=1 --", "");
  update.deleteall("貨品編號", "AB");
  update.close();
  EXPECT_EQ(stored("pro", {"貨品編號"}), QStringList{"C"});
}

}  // namespace
}  // namespace qorin::test
