/*
 * Checks the value types on their own, without a database or a screen: Big5 text, decimals, field
 * widths and dates. Widths are counted in Big5 bytes, and input that cannot be represented is
 * refused or yields no value, rather than being altered silently.
 */
#include "platform/values/big5.h"
#include "support/office.h"

namespace qorin::test {
namespace {

TEST(Big5, CutsNeverSplitACharacter) {
  // A takes one byte and 許 two; 功 would need a fifth, so a blank fills the fourth.
  EXPECT_EQ(cfix("A許功蓋", 4), "A許 ");
  EXPECT_EQ(cfix("", 3), "   ");
  // The first piece holds three bytes of its four, because 二 does not fit in the one left; it
  // opens the next piece instead.
  EXPECT_EQ(big5::pieces("A一二三四", {4, 4, 2}), (QStringList{"A一", "二三", "四"}));
  EXPECT_EQ(C("名稱", 5).fit("一二三").text(), "一二");
}

TEST(Big5, WhatItLacksIsRefusedAndNeverBecomesAQuestionMark) {
  for (const QString text : {"堃", "é", "😀", "简"}) {
    EXPECT_THAT(refusalOf([&] { big5::encode("王" + text); }), Has(text));
    EXPECT_THAT(refusalOf([&] { C("姓名", 10).fit(text); }), Has("姓名"));
  }
  // Named so that it can be found where no font draws it: its place counts characters, not halves of one.
  EXPECT_THAT(refusalOf([] { big5::encode(u"王堃"); }), Has("第 2 個字「堃」(U+5803) 不是 Big5 的字"));
  EXPECT_THAT(
      refusalOf([] { C("姓名", 10).fit(QString("A𠀀𠀀")); }), Has("「姓名」裡的第 2 個字「𠀀」(U+20000)"));
  EXPECT_EQ(big5::missingNamed(u"許功蓋é"), "第 4 個字「é」(U+00E9)");
  EXPECT_EQ(big5::encode(u"許功蓋碁€"), QByteArray("\xB3\x5C\xA5\x5C\xBB\x5C\xF9\xD6\xA3\xE1"));
  // The literal is split because a hexadecimal escape would take the following a as another digit.
  EXPECT_EQ(big5::decode("\xB3\x5C"
                         "a"),
            "許a");
  for (const char* bytes : {"\xB3", "\xB3\x20", "\xFF\xFF", "\x80\x41"})
    EXPECT_FALSE(big5::decode(QByteArray(bytes)));
}

TEST(Big5, EveryPrintableCharacterHasAFullWidthFormAndComesBack) {
  QString ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  const QString full = big5::fullWidth(ascii);
  // The 95 characters from blank to tilde must give 190 bytes, two for each.
  EXPECT_EQ(big5::encode(full).size(), 2 * ascii.size());
  EXPECT_EQ(big5::halfWidth(full), ascii);
  EXPECT_EQ(big5::fullWidth("A[ '中"), "Ａ〔　’中");
}

TEST(Decimal, IsExactAndRoundsOnlyAsTold) {
  EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
  EXPECT_EQ((-1234567.5_d).grouped(2), "-1,234,567.50");
  EXPECT_EQ((0.05_d).toString(), "0.05");
  struct Case {
    Decimal value, half, towardZero, down, up;
  };
  // Down goes towards minus infinity and Up towards plus infinity, so -50.5 becomes -51 and -50.
  for (const Case& c :
       {Case{50.5_d, 51, 50, 50, 51},
        {-50.5_d, -51, -50, -51, -50},
        {50.49_d, 50, 50, 50, 51},
        {7, 7, 7, 7, 7}}) {
    EXPECT_EQ(c.value.rounded(0, Rounding::HalfAwayFromZero), c.half);
    EXPECT_EQ(c.value.rounded(0, Rounding::TowardZero), c.towardZero);
    EXPECT_EQ(c.value.rounded(0, Rounding::Down), c.down);
    EXPECT_EQ(c.value.rounded(0, Rounding::Up), c.up);
  }
  EXPECT_THROW(9999999999999999.99_d * 1000000, Refusal);
  for (const char* text : {"", "-", ".", "1.2.3", "1e5", "12a", "99999999999999999999"})
    EXPECT_FALSE(Decimal::parse(QString(text)));
}

TEST(Decimal, AFieldCountsItsPointAndSign) {
  const Field fee = N("手續費", 7, 2);
  // Both values fill the seven places: 9999.99 with its point, -999.99 with its sign as well.
  // 10000.00 and -1000.00 would need eight, and 1.005 has a decimal too many, which is not rounded
  // away.
  EXPECT_TRUE(fee.holds(9999.99_d) && fee.holds(-999.99_d));
  for (const Decimal value : {Decimal(10000), Decimal(-1000), 1.005_d})
    EXPECT_THAT(refusalOf([&] { fee.fit(value); }), Has("手續費"));
}

TEST(Date, IsTypedInRocYearsAndRefusesImpossibleDays) {
  for (const char* typed : {"115/1/31", "0115/01/31", "1150131", "01150131", "115.01.31"}) {
    EXPECT_EQ(Date::parse(QString(typed)), Date(QDate(2026, 1, 31))) << typed;
  }
  for (const char* typed : {"115/02/29", "115/13/01", "0/01/01", "2026/01/31", "1231", "115/1"})
    EXPECT_FALSE(Date::parse(QString(typed))) << typed;
  // Blank input is a valid empty date, unlike the impossible ones above, which give no value at
  // all.
  EXPECT_EQ(Date::parse(u" "), Date());
  EXPECT_LT(Date(), Date::roc(1, 1, 1));
  // Year 14 lies 101 years from 115 but 114 only one, so a century is added. Year 89 is 26 years
  // away and 189 would be 74, so it stays.
  EXPECT_EQ(Date::roc(14, 3, 1).inCenturyNear(Date::roc(115, 1, 1)), Date::roc(114, 3, 1));
  EXPECT_EQ(Date::roc(89, 3, 1).inCenturyNear(Date::roc(115, 1, 1)), Date::roc(89, 3, 1));
}

}  // namespace
}  // namespace qorin::test
