#include <QRegularExpression>

#include "notes/fixture.h"

namespace qorin::test {
namespace {

/// Received notes AB…1 to AB…5 and issued notes KX…101 to KX…104, one of each state.
class Lists : public NotesTest {
 protected:
  Lists() {
    addReceived({{"存款銀行", "02"}, {"託收日期", day(12, 26)}});
    addReceived({{"領回", true}, {"兌現日期", day(12, 26)}});
    addReceived({{"已兌現", true}, {"兌現日期", day(12, 26)}});
    addReceived({{"退票", true}, {"退票日期", day(12, 28)}});
    addReceived({{"收票日期", day(12, 25)}, {"票到期日", day(12, 27)}, {"預定兌現日", day(12, 27)}});
    addIssued();
    addIssued({{"已兌現", true}});
    addIssued({{"作廢", true}});
    addIssued({{"開票日期", day(12, 25)}, {"票到期日", day(12, 27)}});
  }

  QString printList() {
    ui.alt('P');
    return print();
  }

  /// The ends of the note numbers, as they are printed.
  static QString notesIn(const QString& pages) {
    QStringList numbers;
    for (const auto& match : QRegularExpression("(?:AB|KX)0+(\\d+)").globalMatch(pages))
      numbers << match.captured(1);
    return numbers.join(u' ');
  }
};

TEST_F(Lists, EachSelectsItsNotesInItsOrder) {
  // The screen, what is clicked on it, the notes, and the totals.
  const QStringList cases[] = {
      {"b2未兌現應收票", "", "1 2", "合計 (共 2 筆) 3,000.00"},
      {"b3已兌現應收票", "", "3", "合計 (共 1 筆) 3,000.00"},
      {"b4應收票據一覽表", "依託收日期", "1", "合計 (共 1 筆) 1,000.00"},
      {"b4應收票據一覽表", "", "1 2 3 4", "合計 (共 4 筆) 10,000.00"},
      {"b5退票一覽表", "", "4", "合計 (共 1 筆) 4,000.00"},
      {"b6票據彙總表", "", "1 2 101 5 104", "合計 (共 5 筆) 8,000.00 500.00"},
      {"b6票據彙總表", "已兌現票據彙總表", "3 102", "(收款減付款): 2,800.00"},
      {"c3未兌現應付票", "", "101", "合計 (共 1 筆) 100.00"},
      {"c4已兌現應付票", "", "102", "合計 (共 1 筆) 200.00"},
      {"c5應付票據一覽表", "", "101 102 103", "不含作廢票據合計: 300.00"},
      {"c6交易對象未兌現票據", "未兌現應付票", "1 2", "合計 (共 2 筆) 3,000.00"},
      {"c6交易對象未兌現票據", "", "101 1 2", "合計 (共 1 筆) 100.00"},
  };
  for (const QStringList& each : cases) {
    open(each[0]);
    // The lists of issued notes by account cannot be maximised, as their twins can.
    const bool maximisable = each[0] != "c3未兌現應付票" && each[0] != "c4已兌現應付票";
    EXPECT_EQ(bool(ui.front()->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint), maximisable)
        << each[0].toStdString();
    if (!each[1].isEmpty()) ui.click(each[1]);
    ui.screenshot(each[0]);
    const QString pages = printList();
    EXPECT_EQ(notesIn(pages), each[2]) << each[0].toStdString();
    EXPECT_THAT(pages, Has(each[3]));
    ui.alt('C');
  }
}

TEST_F(Lists, TheTicksChooseTheAccountAndTheTotals) {
  open("b2未兌現應收票");
  ui.fill("至", "1151227");
  ui.click("選定銀行");
  ui.click("全部銀行");
  ui.alt('P');
  EXPECT_EQ(ui.ok(), "無資料可印");
  ui.click("選定銀行");
  ui.type("\n");
  ui.click("印表時含銀行別統計");
  const QString one = printList();
  EXPECT_EQ(notesIn(one), "2 5");
  EXPECT_THAT(one, AllOf(Not(Has("銀行別統計")), Not(Has("當日合計"))));

  for (const char* tick : {"全部銀行", "印表時含銀行別統計", "印表時含當日合計"}) ui.click(tick);
  EXPECT_THAT(printList(),
              AllOf(Has("當日合計 (共 2 筆) 3,000.00"), Has("00110000015 晴天實業股份有限公司 2 7,000.00"),
                    Has("00210000027 晴天實業股份有限公司 1 1,000.00")));
  ui.closeAll();

  open("c6交易對象未兌現票據");
  ui.click("未兌現應付票");
  ui.click("未兌現應收票");
  ui.alt('P');
  EXPECT_EQ(ui.ok(), "無資料可印");
}

}  // namespace
}  // namespace qorin::test

namespace qorin::test {
namespace {

/// Notes just inside and just outside a period of 115/12/20 to 115/12/26, on two accounts.
class ListEdges : public NotesTest {
 protected:
  static constexpr const char* kPayee = "一二三四五六七八九十一二三四五六七八";

  ListEdges() {
    const auto dated = [](int when, Assignments more = {}) {
      more.insert(more.end(),
                  {{"預定兌現日", day(12, when)}, {"收票日期", day(12, when)}, {"票到期日", day(12, when)}});
      return more;
    };
    addReceived(dated(19));
    addReceived(dated(20, {{"存款銀行", "02"}, {"託收日期", day(12, 20)}}));
    addReceived({{"領回", true}});
    addReceived(dated(27));
    addReceived({{"預定兌現日", day(12, 20)}, {"退票", true}, {"票到期日", day(12, 20)}});
    addReceived(
        {{"預定兌現日", day(12, 20)},
         {"已兌現", true},
         {"兌現日期", day(12, 20)},
         {"票到期日", day(12, 20)}});
    addReceived({{"預定兌現日", day(12, 20)}, {"票據號碼", "AA0000007"}, {"付票人代號", "C002"}});
    // Its tick was taken away after it was cashed.
    addReceived({{"預定兌現日", day(12, 20)}, {"兌現日期", day(12, 21)}});
    addIssued({{"票到期日", day(12, 19)}, {"開票日期", day(12, 19)}});
    addIssued({{"票到期日", day(12, 20)}, {"付款行庫", "02"}, {"收票人", kPayee}});
    addIssued({{"票到期日", day(12, 20)}, {"作廢", true}});
    addIssued({{"已兌現", true}});
    addIssued({{"票到期日", day(12, 27)}, {"開票日期", day(12, 27)}});
    addIssued({{"票到期日", day(12, 20)}, {"開票日期", day(12, 20)}, {"收票人代號", "S000"}});
  }

  /// Each printed line that carries a note, as its number and amount.
  static QStringList notesIn(const QString& pages) {
    QStringList notes;
    const QRegularExpression line(
        "(A[AB]|KX)0+(\\d+) .* ([\\d,]+\\.00)(?: [\\d,]+\\.00)?$", QRegularExpression::MultilineOption);
    for (const auto& match : line.globalMatch(pages)) notes << match.captured(2);
    return notes;
  }
};

TEST_F(ListEdges, EachListTakesBothEndsInItsOrderWithItsTotals) {
  // The screen, its first date box, what is clicked, the notes in their order, and lines of totals.
  const QStringList cases[] = {
      {"b2未兌現應收票", "預定兌現日查詢區間", "印表時含當日合計", "7 2 8 3",
       "當日合計 (共 3 筆) 17,000.00|當日合計 (共 1 筆) 3,000.00|"
       "00110000015 晴天實業股份有限公司 3 18,000.00|00210000027 晴天實業股份有限公司 1 2,000.00"},
      {"b3已兌現應收票", "票據兌現日區間", "", "6", "合計 (共 1 筆) 6,000.00"},
      {"b4應收票據一覽表", "自", "", "2 5 6 7 8 3",
       "當日合計 (共 1 筆) 2,000.00|當日合計 (共 5 筆) 29,000.00|合計 (共 6 筆) 31,000.00"},
      {"b4應收票據一覽表", "自", "依託收日期", "2", "合計 (共 1 筆) 2,000.00"},
      {"b5退票一覽表", "票到期日區間", "", "5", "合計 (共 1 筆) 5,000.00"},
      // By day, received ahead of issued, then by branch name and number.
      {"b6票據彙總表", "票據到期日區間", "", "2 102 106 7 3 8",
       "當日合計 (共 3 筆) 2,000.00 800.00|當日合計 (共 3 筆) 18,000.00 0.00|(收款減付款): 19,200.00"},
      {"b6票據彙總表", "票據到期日區間", "已兌現票據彙總表", "6 104", "(收款減付款): 5,600.00"},
      {"c3未兌現應付票", "票據到期日查詢區間", "", "102 106",
       "00110000015 晴天實業股份有限公司 1 600.00|00210000027 晴天實業股份有限公司 1 200.00"},
      {"c4已兌現應付票", "票據到期日區間", "", "104", "合計 (共 1 筆) 400.00"},
      {"c5應付票據一覽表", "自", "", "106 102 103 104", "合計 (共 4 筆) 1,500.00|不含作廢票據合計: 1,200.00"},
  };
  for (const QStringList& each : cases) {
    open(each[0]);
    ui.fill(each[1], "1151220");
    ui.fill("至", "1151226");
    if (!each[2].isEmpty()) ui.click(each[2]);
    ui.alt('P');
    const QString pages = print();
    EXPECT_EQ(notesIn(pages).join(u' '), each[3]) << each[0].toStdString() << ' ' << each[2].toStdString();
    for (const QString& total : each[4].split(u'|')) EXPECT_THAT(pages, Has(total)) << each[0].toStdString();
    if (each[0] == "b6票據彙總表" && each[2].isEmpty()) {
      EXPECT_THAT(
          pages, AllOf(Has(QString(kPayee).left(15) + " 十一月材料款"), Not(Has(QString(kPayee).left(16)))));
    }
    ui.alt('C');
  }

  // Without a first day the period is open below, but a note never handed in or never cashed has no
  // day to be listed by.
  open("b4應收票據一覽表");
  ui.fill("自", "");
  ui.click("依託收日期");
  ui.alt('P');
  EXPECT_EQ(notesIn(print()), QStringList{"2"});
  ui.alt('C');
  open("b3已兌現應收票");
  ui.fill("票據兌現日區間", "");
  change("chki", field("序號") == "000003", {{"已兌現", true}});
  ui.alt('P');
  EXPECT_EQ(notesIn(print()), QStringList{"6"});
  change("chki", field("序號") == "000003", {{"已兌現", false}});
  ui.alt('C');

  open("c6交易對象未兌現票據");
  ui.fill("最後票據到期日", "1151226");
  ui.alt('P');
  const QString pages = print();
  EXPECT_EQ(notesIn(pages).join(u' '), "106 101 102 1 2 3 8 7");
  EXPECT_THAT(
      pages, AllOf(Has("票據: 未兌現應付票、未兌現應收票"), Has("廠商 S000"), Has("小計 (共 2 筆) 300.00"),
                   Has("合計 (共 3 筆) 900.00"), Has("客戶 C002"), Has("合計 (共 5 筆) 21,000.00")));
  ui.click("未兌現應付票");
  ui.alt('P');
  EXPECT_THAT(print(), AllOf(Has("票據: 未兌現應收票 "), Not(Has("應付票"))));
}

}  // namespace
}  // namespace qorin::test
