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
