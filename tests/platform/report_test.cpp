/*
 * Prints reports to a PDF and checks the text that comes back out of it, page by page. The fixture
 * holds one row set, which a test fills or replaces before it asks for pages, since the document
 * is built from the rows at that moment. Two tests leave out the printing and ask the column
 * layout for its lines directly, where the text or weight of single cells matters. Expected
 * figures follow from the number of rows added and the default amount of 10.
 */
#include <QPdfWriter>

#include "platform/report/columns.h"
#include "platform/report/document.h"
#include "support/office.h"

namespace qorin::test {
namespace {

using namespace report;

class Reports : public OfficeTest {
 protected:
  QStringList pages(const Report& described) {
    const QString path = home.filePath("report.pdf");
    {
      // The writer lives in a block of its own, so that it has gone before the file is opened for
      // reading.
      QPdfWriter writer(path);
      EXPECT_TRUE(Document(described, rows, station.today()).print(writer, 1, 9999));
    }
    picturePdf(path, described.title);
    // A form feed after the last page would leave an empty piece, which would count as a page too
    // many in the tests that check the number of pages.
    return pdfText(path).split(u'\f', Qt::SkipEmptyParts);
  }

  // Items are numbered by the size of the set before the row goes in, so the numbers run on from
  // one customer to the next: after 50 rows the next item is 品50.
  void addRows(const QString& customer, int count, Decimal amount = 10) {
    while (count-- > 0)
      rows.append({{"客戶", customer}, {"品名", "品" + QString::number(rows.size())}, {"金額", amount}});
  }

  // A width counts Big5 bytes: the crowded page's name of 61 characters takes 122 of the 200.
  RowSet rows{Fields{C("客戶", 10), C("品名", 200), N("金額", 19, 2)}};
};

TEST_F(Reports, EveryPageHasItsHeadsAndNoGroupHeadStandsAlone) {
  // Group sizes run 2, 3, 4, 5, 1 and repeat, so 40 groups make 8 times 15, or 120 rows. At 10
  // each, the first subtotal is 20.00 and the grand total 1,200.00. The uneven sizes let page ends
  // fall at different places within the groups.
  for (int group = 1; group <= 40; ++group) addRows("戶" + QString::number(group), 1 + group % 5);
  const QStringList printed = pages(
      {.title = "明細表",
       .selection = {"期間: " + range(Date::roc(115, 1, 1), Date())},
       .groups = {{.by = {"客戶"}, .heading = [](const Row& row) { return "客戶別 " + row.text("客戶"); }}},
       .columns = {"品名", Column("金額").total()}});
  ASSERT_GT(printed.size(), 3);
  for (int number = 1; const QString& page : printed) {
    EXPECT_THAT(
        page, AllOf(Has("明細表"), Has("115/01/01 至 不限"), Has("列印日期: 115/12/26"), Has("品名 金額"),
                    Has(QString("頁次: %1 / %2").arg(number++).arg(printed.size()))));
    // The last line of a page must not be a group's heading, for its rows would then begin on the
    // next page.
    EXPECT_THAT(page.trimmed().section(u'\n', -1), Not(Has("客戶別")));
  }
  EXPECT_THAT(printed.first(), Has("小計 (共 2 筆) 20.00"));
  EXPECT_THAT(printed.last(), Has("合計 (共 120 筆) 1,200.00"));
}

TEST_F(Reports, AGroupOnPagesOfItsOwnRepeatsItsHead) {
  addRows("甲", 50);
  addRows("乙", 1);
  const QStringList printed = pages({
      .title = "對帳單",
      .groups =
          {{.by = {"客戶"},
            .head =
                [](const Scope& scope) {
                  return Lines{boxes({label("客戶"), text(scope.row().text("客戶") + "公司", 5)}), gap(2)};
                },
            .foot =
                [](const Scope&) {
                  return signatures({"主管", "經辦"});
                },
            .newPage = true}},
      .columns = {"品名", Column("金額").total()},
      .ruling = Ruling::Boxes,
      .total = {},
  });
  // The 50 rows need two pages, and the single row of the second customer starts a third although
  // there is room left on the second.
  ASSERT_EQ(printed.size(), 3);
  EXPECT_THAT(printed[0], AllOf(Has("甲公司"), Not(Has("主管"))));
  // The foot belongs after the group's last row, so the signatures and the total of 50 times 10
  // stand here and not on the page before.
  EXPECT_THAT(printed[1], AllOf(Has("甲公司"), Has("500.00"), Has("主管"), Not(Has("乙公司"))));
  EXPECT_THAT(printed[2], AllOf(Has("乙公司"), Not(Has("甲公司"))));
}

TEST_F(Reports, OnACrowdedPageTextWrapsAndAmountsStayWhole) {
  rows.append({{"品名", QString(60, u'長') + "尾"}, {"金額", 9999999999999999.99_d}});
  std::vector<Column> columns(6, "金額");
  columns.insert(columns.begin(), "品名");
  const QString page = pages({.title = "寬表", .columns = columns}).first();
  // An amount broken over two lines would not be found whole, and the count would fall below 6.
  // The name may wrap, but none of its 60 equal characters may be lost.
  EXPECT_EQ(page.count("9,999,999,999,999,999.99"), 6);
  EXPECT_EQ(page.count(u'長'), 60);
}

TEST_F(Reports, AColumnInDollarsKeepsTheCentsOfAllItsAmountsWhenOneHasThem) {
  const Report described{.columns = {"品名", Column("金額").inDollars().total()}};
  struct Case {
    Decimal second;
    QStringList printed;
  };
  for (const auto& [second, printed] :
       {Case{1'000, {"5,000", "1,000", "6,000"}}, Case{1'234.56_d, {"5,000.00", "1,234.56", "6,234.56"}}}) {
    // A new set with the same fields drops the rows of the case before, which would otherwise
    // enter the total.
    rows = RowSet(rows.table());
    addRows("甲", 1, 5'000);
    addRows("甲", 1, second);
    const ColumnLayout layout(described, rows, Typesetter(described.points), 500);
    const Line total = layout.totals("合計", {{&rows.front(), size_t(rows.size())}});
    // The amount is the last column, so its cell is at the back in the rows and in the totals
    // alike. In the second case 1,234.56 gives 5,000 its two decimals as well.
    EXPECT_EQ((QStringList{layout.line(rows[0]).cells.back().text, layout.line(rows[1]).cells.back().text,
                           total.cells.back().text}),
              printed);
  }
}

// An amount's last digit would otherwise touch the first letter of the text after it.
TEST_F(Reports, ARightAlignedColumnStandsApartFromTheLeftAlignedOneAfterIt) {
  addRows("甲", 2);
  const Report described{.columns = {"品名", Column("金額").total(), "客戶"}};
  const ColumnLayout layout(described, rows, Typesetter(described.points), 500);
  // Where each cell starts, in letter sizes.
  const auto starts = [](const Line& line) {
    QStringList result;
    qreal at = 0;
    for (const Cell& cell : line.cells) {
      // Text with two decimals makes positions comparable that differ only by the rounding of
      // floating-point sums.
      result << QString::number(at, 'f', 2);
      at += cell.weight;
    }
    return result;
  };
  const Line heads = layout.heads();
  const Line first = layout.line(rows.front());
  // Three columns give four cells: the one at index 2 is an empty spacer between the amount and
  // the customer. The heads, the rows and the totals must all have it, or their columns would no
  // longer line up.
  ASSERT_EQ(heads.cells.size(), 4);
  EXPECT_EQ(heads.cells[2].text + first.cells[2].text, "");
  EXPECT_TRUE(heads.cells[2].isShaded);
  EXPECT_GE(heads.cells[2].weight, 1);
  EXPECT_EQ(starts(first), starts(heads));
  // The caption of the totals spans the first column alone.
  EXPECT_EQ(starts(layout.totals("合計", {{&rows.front(), size_t(rows.size())}})), starts(heads));
}

TEST_F(Reports, ALongLineBreaksBetweenItsPhrasesNotInsideACaption) {
  addRows("甲", 1);
  // Phrases are parted by full-width spaces, a caption and its value by an ordinary one, so the
  // kind of space in these texts matters.
  const QString address = "地址: " + QString(39, u'長') + "尾";
  const QString page =
      pages(
          {.title = "出貨明細",
           .selection = {"客戶: " + QString(30, u'長'), "票據到期日: 115/01/01 至 115/01/31",
                         "承辦公司: 全部"},
           .columns = {"品名"},
           .foot =
               [&](const Scope&) {
                 return Lines{
                     plain(
                         {text(address + "　　電話: 02-2655-0100　　統一編號: 04595257").centred().size(9)}),
                     // A caption stays with its figure.
                     plain({text("合計金額 999,999,999,999　折讓金額 999,999,999　營業稅 999,999,999,999　"
                                 "預收金額 999,999,999",
                                 7)
                                .right()
                                .size(9),
                            text("未收金額 999,999,999,999", 2.4).right().bold()})};
               }})
          .first();
  // The line end after the last figure shows that 預收金額 and its amount stand together at the end of
  // a printed line.
  EXPECT_THAT(page, AllOf(Has("統一編號: 04595257"), Has("電話: 02-2655-0100"), Has("承辦公司: 全部"),
                          Has("票據到期日: 115/01/01 至 115/01/31"), Has("預收金額 999,999,999\n")));
}

// Where not every text has room for one line, those nearest to it keep it, rather than all of them wrap.
TEST_F(Reports, TheShortestOfTheTextsThatWouldWrapKeepsItsLine) {
  // The fixture's fields are replaced, as this test needs two texts of different length: 45
  // characters against 16.
  rows = RowSet(Fields{C("名稱", 100), C("內容", 40), N("金額", 15, 2)});
  const QString name = QString(44, u'長') + "尾";
  const QString memo = QString(15, u'短') + "尾";
  rows.append({{"名稱", name}, {"內容", memo}, {"金額", 9999999999.99_d}});
  const QString page = pages({.title = "未兌現票據", .columns = {"名稱", "內容", "金額"}}).first();
  // A text is found whole only if it stands on one line, so the memo has kept its line and the
  // name has wrapped.
  EXPECT_THAT(page, AllOf(Has(memo), Not(Has(name)), Has("9,999,999,999.99")));
}

}  // namespace
}  // namespace qorin::test
