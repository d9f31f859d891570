/*
 * Works the customer and supplier screens by typed keys, then compares the stored rows, the
 * printouts and ctrl, an index that lists both kinds of trader. Saving a trader leaves ctrl as it
 * was; closing the screen after a change rewrites the index entries of that screen's kind.
 */
#include "support/driver.h"

namespace qorin::test {
namespace {

using Traders = ScreenTest;

TEST_F(Traders, ACustomerGetsItsDefaultsItsHeadOfficeAndItsPartnerRow) {
  // The rewrite drops GONE, which no customer row backs, but keeps KEPT: its kind 客戶二 merely
  // begins with 客戶, so kinds must match in full.
  add("ctrl", {{"交易對象", "客戶"}, {"代號", "GONE"}});
  add("ctrl", {{"交易對象", "客戶二"}, {"代號", "KEPT"}});
  open("a2客戶資料");
  ui.type("c1\n晨星文具\nA123456780\n");
  EXPECT_EQ(ui.ok(), "身份證號錯誤");
  ui.type("A123456789\n");
  EXPECT_EQ(ui.text("發票聯式"), "二聯");
  ui.fill("統一編號", "12345675");
  ui.type("02-25550111\n02-25550112\n\n02-25550119\n陳怡君\n陳大明\n");
  EXPECT_EQ(ui.text("結帳日期"), "31");
  ui.type("45\n");
  EXPECT_EQ(ui.ok(), "日期超出範圍請重新輸入!");
  // Joining the two texts checks both at once: the refused 45 leaves the date empty, saved as 0
  // below, and the focus has moved on to 公司全銜.
  EXPECT_EQ(ui.text("結帳日期") + ui.focused(), "公司全銜");
  ui.type("\n台北市中山區晨光路 120 號 5 樓\n\n\n8880010\n\n");
  EXPECT_EQ(ui.ok(), "岱沐商銀帳號錯誤");
  ui.type("10491\n");
  ui.screenshot("客戶資料");
  ui.page("分支機構(送貨地址)");
  ui.type("\n\n\n台中倉\n台中市西區杜鵑路 9 號\n");
  ui.screenshot("客戶資料-分支機構");
  ui.alt('S');
  EXPECT_EQ(stored("cus", {"客戶編號", "公司全銜", "結帳日期", "付款方式", "發票聯式"}),
            QStringList{"C1|晨星文具|0|付票|三聯"});
  EXPECT_THAT(stored("cusdept", {"客戶編號", "項次", "分支機構", "送貨地址"}),
              testing::UnorderedElementsAre(
                  "C1|1|總公司|台北市中山區晨光路 120 號 5 樓", "C1|2|台中倉|台中市西區杜鵑路 9 號"));

  // C2 has no 公司全銜, so its index entry below takes the 簡稱.
  add("cus", {{"客戶編號", "C2"}, {"簡稱", "青田"}});
  ui.page("瀏覽");
  ui.screenshot("客戶資料-瀏覽");
  ui.alt('P');
  ui.screenshot("客戶印表");
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("岱沐商銀營業部"), Has("共 2 筆")));
  ui.click("電話簿");
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("C1 晨星文具 總公司"), Has("C1 晨星文具 台中倉"), Has("C2 青田")));
  ui.alt('C');

  EXPECT_EQ(db().from("ctrl").count(), 2);
  ui.alt('X');
  EXPECT_EQ(
      stored("ctrl", {"代號", "名稱", "行庫代號", "統一編號", "郵遞區號", "連絡地址"}),
      (QStringList{
          "C1|晨星文具|8880010|12345675|10491|台北市中山區晨光路 120 號 5 樓", "C2|青田||||", "KEPT|||||"}));
}

TEST_F(Traders, DefaultsAloneAreNoChange) {
  add("cus", {{"客戶編號", "C1"}});
  open("a2客戶資料");
  ui.type("\t");
  EXPECT_EQ(ui.text("結帳日期"), "31");
  // Showing the default 31 does not count as an edit, so 瀏覽 stays open; an explicit save still
  // writes it.
  EXPECT_TRUE(ui.isPageEnabled("瀏覽"));
  ui.alt('S');
  EXPECT_EQ(stored("cus", {"結帳日期", "付款方式"}), QStringList{"31|付票"});
}

TEST_F(Traders, SuppliersReachTheIndexHoweverTheScreenClosesButOnlyAfterAChange) {
  add("sup", {{"廠商編號", "S0"}, {"簡稱", "舊廠商"}, {"結帳日期", 25}});
  open("a3廠商資料");
  ui.alt('X');
  EXPECT_EQ(db().from("ctrl").count(), 0);

  open("a3廠商資料");
  ui.click("連續新增");
  ui.alt('A');
  ui.type("s1\n禾豐五金\n禾豐五金股份有限公司\n123\n");
  EXPECT_EQ(ui.ok(), "統一編號或身份證號可能錯誤");
  ui.type("台南市中西區稻香路 8 號\n台南郵局第 12 號信箱\n06-2550111\n\n06-2550119\n黃志豐\n李美玲\n700\n\n");
  ui.choose("付款方式", "匯款");
  ui.fill("付款行庫", "8820015");
  ui.type("01234567890123\n");
  ui.screenshot("廠商資料");
  ui.alt('S');
  EXPECT_EQ(ui.text("廠商代號"), "");
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("禾川銀行營業部"), Has("01234567890123")));

  // Opening another screen also brings the index up to date. S0 is listed although untouched here,
  // and S1 gets its mailbox rather than its street address.
  open("loadbank");
  ui.no();
  EXPECT_EQ(
      stored("ctrl", {"交易對象", "代號", "名稱", "帳號", "連絡地址"}),
      (QStringList{"廠商|S0|舊廠商||", "廠商|S1|禾豐五金股份有限公司|01234567890123|台南郵局第 12 號信箱"}));

  open("a3廠商資料");
  ui.alt('D');
  ui.yes();
  ui.page("瀏覽");
  ui.screenshot("廠商資料-瀏覽");
  ui.alt('X');
  EXPECT_EQ(stored("ctrl", {"代號"}), QStringList{"S1"});
}

}  // namespace
}  // namespace qorin::test
