#include "notes/fixture.h"
#include "notes/rules/checkbooks.h"
#include "notes/rules/checkprinting.h"
#include "notes/rules/collection.h"
#include "notes/rules/received.h"
#include "platform/files/fixedwidth.h"

namespace qorin::test {
namespace {

using CollectionRecords = NotesTest;
class CheckData : public NotesTest {
 protected:
  /// These fields of each record of the data file, by a reader that is not ours. It drops a field's
  /// trailing blanks, and the output's own leading ones, so each case starts with a field never blank.
  QString handedOver(const QStringList& names) {
    return python(
        "import sys, dbfread\n"
        "for r in dbfread.DBF(sys.argv[1], encoding='cp950', char_decode_errors='strict'):\n"
        "  print('|'.join(r[f] for f in sys.argv[2:]))",
        QStringList{onDrive("c:\\chkdata.dbf")} + names);
  }
};

/// Each record of trf8.dat written out field by field, by hand.
TEST_F(CollectionRecords, HoldTheLargestAmountFullNamesAndYearEdgesByteForByte) {
  const QString fortyBytes = "晴天實業股份有限公司附設第一營業所大倉";  // 19 characters, 38 bytes
  change("bank", field("編號") == "02", {{"戶名", fortyBytes + "AB"}});
  struct Case {
    Assignments note;
    const char* record;
  };
  const Case cases[] = {
      {{{"票據金額", Decimal::parse(u"9999999999.99").value()},
        {"票到期日", Date::roc(99, 12, 31)},
        {"付款行庫", "8880010"},
        {"發票人帳號", "12345678901234"},
        {"付款人", "ABC 公司"}},
       "00110000015"
       "晴天實業股份有限公司                    "
       "4"
       "AB0000001"
       "00991231"
       "12345678901234"
       "ABC 公司                      "
       "000999999999999"
       "8880010"
       " "
       "001"
       "000001"
       "              "
       "0\r\n"},
      {{{"票據金額", Decimal::parse(u"0.01").value()},
        {"票到期日", Date::roc(100, 1, 1)},
        {"存款銀行", "02"},
        {"付款行庫", "8880010"},
        {"付款人", "大昌貿易股份有限公司台北分公司"}},
       "00210000027"
       "晴天實業股份有限公司附設第一營業所大倉AB"
       "5"
       "AB0000002"
       "01000101"
       "123456789     "
       "大昌貿易股份有限公司台北分公司"
       "000000000000001"
       "8880010"
       " "
       "002"
       "000002"
       "              "
       "0\r\n"},
      // A name typed in full-width letters stays as it was typed.
      {{{"票據金額", 1}, {"票到期日", Date::roc(116, 2, 28)}, {"付款人", "ＡＢＣ　公司"}},
       "00110000015"
       "晴天實業股份有限公司                    "
       "0"
       "AB0000003"
       "01160228"
       "123456789     "
       "ＡＢＣ　公司                  "
       "000000000000100"
       "8810017"
       " "
       "001"
       "000003"
       "              "
       "0\r\n"},
  };
  for (const Case& each : cases) addReceived(each.note);
  logerror errors;
  const MediaBatch batch = notes::collectionBatch(db(), db().from("chki").all(), day(12, 26), errors);
  EXPECT_THAT(errors.messages(), testing::IsEmpty());
  const QList<QByteArray> written = fixedwidth::write(batch.files.front().records).split('\n');
  ASSERT_EQ(written.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(written[qsizetype(i)] + '\n', cp950(cases[i].record)) << i;
    EXPECT_EQ(written[qsizetype(i)].size() + 1, 162) << i;
  }
}

/// The fields of chkdata by a reader that is not ours, against values worked out by hand.
TEST_F(CheckData, DatesAmountsAndPiecesAreAsWorkedOutByHand) {
  addBook("01", "KX0000101", "KX0000150");
  addIssued(
      {{"票據金額", Decimal::parse(u"9999999999.99").value()},
       {"付款合計", 0},
       {"票到期日", Date::roc(99, 12, 31)},
       {"開票日期", Date::roc(100, 1, 1)},
       {"收票人", "A" + QString(29, u'長') + "Z"},
       {"付款內容", "A" + QString(19, u'款') + "Z"}});
  addIssued({{"票據金額", Decimal::parse(u"0.05").value()}, {"開票日期", Date()}, {"收票人", "永豐五金"}});
  add("chkodtl",
      {{"序號", "000001"},
       {"項次", 1},
       {"憑證日期", Date::roc(100, 1, 1)},
       {"憑證單號", "AB1234567890"},
       {"憑證金額", Decimal::parse(u"9999999999.99").value()}});
  add("chkodtl", {{"序號", "000001"}, {"項次", 2}, {"憑證日期", Date::roc(115, 1, 5)}, {"憑證單號", "V2"}});
  change("cfg", {}, {{"列印備註", true}, {"列印帳號票號", true}, {"支票聯式", 3}});
  notes::handOver(station, "支票", db().from("chko").all());
  const QString 長 = "長";
  const QString 款 = "款";
  struct Case {
    QStringList fields;
    QString expected;
  };
  const Case cases[] = {
      {{"票據金額", "付款合計", "新臺幣"},
       "9,999,999,999.99|0.00|玖拾玖億玖仟玖佰玖拾玖萬玖仟玖佰玖拾玖元玖角玖分整\n"
       "0.05|0.00|零元整"},
      {{"票到日期", "票到期年", "票到期月", "票到期日"}, "0099/12/31|  99|12|31\n0115/12/26| 115|12|26"},
      {{"開票日期", "開票年", "開票月", "開票日"}, "0100/01/01| 100|01|01\n|||"},
      // Each piece breaks before a character that would not fit, and the last takes the rest.
      {{"收票人1", "收票人2"}, "A" + 長.repeated(14) + "|" + 長.repeated(15) + "Z\n永豐五金|"},
      {{"收票人小1", "收票人小2", "收票人小3", "收票人小4"},
       "A" + 長.repeated(7) + "|" + 長.repeated(8) + "|" + 長.repeated(8) + "|" + 長.repeated(6) +
           "Z\n"
           "永豐五金|||"},
      {{"付款內容1", "付款內容2", "付款內容3", "付款內容4"},
       "A" + 款.repeated(4) + "|" + 款.repeated(5) + "|" + 款.repeated(5) + "|" + 款.repeated(5) +
           "Z\n"
           "十一月材料|款||"},
      {{"票據號碼", "存款帳號", "禁止背書", "劃線", "列印抬頭"},
       "KX0000101|00110000015||F|F\nKX0000102|00110000015||F|F"},
      // An amount wider than the column's fourteen places is kept whole.
      {{"序號", "item01", "item02", "item03"},
       "000001| 100/01/01 AB12345678909,999,999,999.99| 115/01/05 V2                    0.00|\n000002|||"},
  };
  for (const Case& each : cases)
    EXPECT_EQ(handedOver(each.fields), each.expected) << each.fields.join(u',').toStdString();
  // Both headers carry the day they were written: years since 1900, month, day.
  for (const char* file : {"c:\\chkdata.dbf", "c:\\chkfmt.dbf"})
    EXPECT_EQ(station.drives().read(file).mid(1, 3), QByteArray("\x7E\x0C\x1A")) << file;
}

/// The drawer's part of a record comes from the note's own account and its book, and is blank without them.
TEST_F(CheckData, TheDrawerIsBlankWithoutTheAccountOrTheBooksHeader) {
  addBook("01", "KX0000101", "KX0000101", {{"列印抬頭", true}});
  addBook("02", "KX0000101", "KX0000102", {{"列印抬頭", true}});
  addIssued();
  addIssued({{"付款行庫", "99"}});
  addIssued({{"付款行庫", "02"}, {"票據號碼", "KX0000201"}});  // in no book
  change("cfg", {}, {{"列印帳號票號", true}, {"列印簽回聯抬頭", true}});
  notes::handOver(station, "支票", db().from("chko").all());
  EXPECT_EQ(
      handedOver({"序號", "列印抬頭", "行庫代號", "銀行名稱", "存款帳號", "戶名", "簽回英文"}),
      "000001|T|8880010|岱沐商銀營業部|00110000015|晴天實業股份有限公司|SUNNY DAY INDUSTRIAL CO., LTD.\n"
      "000002|F|||||\n"
      "000003|F|8880021|岱沐商銀台中分行|00210000027||");
}

/// The argument, worked out by hand from the settings.
TEST_F(CheckData, TheArgumentJoinsPartsShiftsAndTheWholePrinterName) {
  addIssued();
  const std::pair<Assignments, const char*> cases[] = {
      {{{"支票聯式", 2}, {"shiftx", 3}, {"shifty", -2}, {"支票印表機", "HP LaserJet"}}, "2,3,-2,HP LaserJet"},
      {{{"支票聯式", 1}, {"shiftx", 0}, {"shifty", 0}, {"支票印表機", ""}}, "1,0,0,"},
      {{{"支票聯式", 3}, {"shiftx", -15}, {"shifty", 120}, {"支票印表機", "  財務室 A,B  "}},
       "3,-15,120,財務室 A,B"},
  };
  for (const auto& [settings, expected] : cases) {
    change("cfg", {}, settings);
    EXPECT_EQ(notes::handOver(station, "支票", db().from("chko").all()), expected);
    // The layout file holds the rows of the layout of so many parts only, in sheet and item order.
    EXPECT_EQ(
        python("import sys, dbfread\n"
               "rows = [(r['格式名稱'], r['sheetno'], r['itemno']) for r in dbfread.DBF(sys.argv[1], "
               "encoding='cp950')]\n"
               "print(len(rows) > 0 and rows == sorted(rows), ','.join(sorted({r[0] for r in rows})))",
               {onDrive("c:\\chkfmt.dbf")}),
        "True 沐銀支票" + QString(expected).left(1));
  }
}

/// The log row and the stamps of a diskette, worked out by hand; the log goes on from its largest number.
TEST_F(CollectionRecords, AreLoggedAndStampedUnderTheNextNumber) {
  add("logfile", {{"交易號碼", "0009"}, {"交易名稱", "匯款"}, {"交易代碼", "RMT0"}});
  change("cfg", {}, {{"媒體中文內碼", 2}});
  addReceived();
  addReceived({{"存款銀行", "02"}});
  addReceived({{"票據貼現", true}});
  logerror errors;
  const RowSet notes = notes::collectionCandidates(db(), "", notes::Batch::Ordinary);
  const auto number =
      sendMedia(station, notes::collectionBatch(db(), notes, day(12, 31), errors), 'A', errors);
  EXPECT_EQ(number, "0010");
  EXPECT_THAT(stored("logfile", {"交易號碼", "交易時間", "交易名稱", "交易代碼"}),
              ElementsAre("0009||匯款|RMT0", "0010|115/12/26 14:05:09|代收票據|TRF8"));
  EXPECT_THAT(stored("chki", {"序號", "託收日期", "交易號碼", "已存入磁片"}),
              ElementsAre("000001|115/12/31|0010|✓", "000002|115/12/31|0010|✓", "000003|||"));
  EXPECT_EQ(cfg(db()).integer("媒體中文內碼"), 1);
  EXPECT_EQ(station.drives().read("A:\\trf8.dat").size(), 2 * 162);
}

/// The discount application printed again takes the notes sent between two days, both included.
TEST_F(CollectionRecords, TheDiscountReprintTakesTheDaysAtBothEnds) {
  const Assignments notes[] = {
      {{"託收日期", day(12, 25)}},
      {{"託收日期", day(12, 26)}, {"存款銀行", "02"}},
      {{"託收日期", day(12, 26)}, {"票到期日", day(12, 31)}},
      {{"託收日期", day(12, 26)}},
      {{"託收日期", Date::roc(116, 1, 1)}},
      {{"託收日期", day(12, 26)}, {"退票", true}},
      {{"託收日期", day(12, 26)}, {"存款銀行", "03"}},
      {{"託收日期", day(12, 26)}, {"票據貼現", false}},
      {},
  };
  for (const Assignments& note : notes) {
    Assignments discounted = {{"票據貼現", true}};
    discounted.insert(discounted.end(), note.begin(), note.end());
    addReceived(discounted);
  }
  const std::tuple<Date, Date, QStringList> cases[] = {
      {day(12, 26), day(12, 31), {"000004", "000003", "000002"}},
      {day(12, 25), Date::roc(116, 1, 1), {"000001", "000004", "000003", "000002", "000005"}},
      {Date(), day(12, 25), {"000001"}},
      {day(12, 27), day(12, 31), {}},
  };
  for (const auto& [from, to, expected] : cases)
    EXPECT_EQ(printedRows(notes::discountedNotes(db(), from, to), {"序號"}), expected)
        << from.printed().toStdString();
}

using ReceivedNumbers = NotesTest;

/// The expected cashing date across a year's end and a leap day, counted on a calendar by hand.
TEST_F(ReceivedNumbers, TheExpectedCashingDateCountsOverYearEndsAndLeapDays) {
  const std::tuple<Date, int, Date> cases[] = {
      {day(12, 31), 1, Date::roc(116, 1, 1)},           {Date::roc(117, 2, 28), 1, Date::roc(117, 2, 29)},
      {Date::roc(116, 2, 28), 1, Date::roc(116, 3, 1)}, {day(12, 20), 3, day(12, 29)},
      {day(12, 30), 3, Date::roc(116, 1, 2)},           {day(12, 26), 0, day(12, 26)},
  };
  for (const auto& [due, interval, expected] : cases) {
    change("cfg", {}, {{"間隔日", interval}});
    EXPECT_EQ(notes::expectedCashingDate(db(), due, day(12, 26)), expected) << due.printed().toStdString();
  }
}

/// A new note's serial is the largest stored one plus one, so a deleted last serial is given again.
TEST_F(ReceivedNumbers, TheSerialGoesOnFromTheLargestStoredOne) {
  for (const char* serial : {"000001", "000009", "000002"}) addReceived({{"序號", serial}});
  open("b1收票作業");
  const auto enter = [this] {
    ui.alt('A');
    ui.type("ab7654321\n1160131\n\n\n5\n8880021\n123\n01\n");
    ui.alt('S');
  };
  enter();
  EXPECT_EQ(ui.text("序號"), "000010");
  ui.alt('D');
  ui.yes();
  enter();
  EXPECT_THAT(stored("chki", {"序號"}), ElementsAre("000001", "000002", "000009", "000010"));
}

using CheckNumbers = NotesTest;

/// Numbers taken from two books of one account, up to the last of the first and past it.
TEST_F(CheckNumbers, TheLastNumberOfABookLocksItAndTheNextBookGoesOn) {
  addBook("01", "KX0000101", "KX0000102", {{"最後使用號碼", "KX0000101"}});
  addBook("01", "KX0000201", "KX0000250");
  addBook("01", "KX0000301", "KX0000302", {{"最後使用號碼", "KX0000399"}});  // edited below its last number
  const auto books = [this] { return stored("chkobook", {"起始票號", "最後使用號碼", "用訖"}); };
  open("c2付票作業");
  EXPECT_THAT(ui.rows({"起號"}), ElementsAre("KX0000102", "KX0000201"));
  ui.type("\n1000\n1160131\n");
  ui.alt('S');
  EXPECT_THAT(books(), ElementsAre("KX0000101|KX0000102|✓", "KX0000201||", "KX0000301|KX0000399|"));
  const std::pair<const char*, const char*> steps[] = {
      {"KX0000201", "KX0000201|KX0000201|"}, {"KX0000202", "KX0000201|KX0000202|"}};
  for (const auto& [offered, book] : steps) {
    ui.alt('A');
    EXPECT_THAT(ui.rows({"起號"}), ElementsAre(offered));
    ui.type("\n1000\n1160131\n");
    ui.alt('S');
    EXPECT_EQ(books()[1], book);
  }
  EXPECT_THAT(stored("chko", {"序號", "票據號碼"}),
              ElementsAre("000001|KX0000102", "000002|KX0000201", "000003|KX0000202"));
}

/// The numbers that the range check expects, counted by hand from the start number.
TEST_F(CheckNumbers, TheRangeCheckCountsOnFromTheStartNumber) {
  struct Case {
    const char* from;
    QStringList numbers;
    QStringList errors;
  };
  const Case cases[] = {
      {"KX0000101", {"KX0000101", "KX0000101"}, {"票據號碼:KX0000101 不連號或重覆! 正確號碼(KX0000102)"}},
      {"KX0000099", {"KX0000100"}, {"票據號碼:KX0000100 不連號或重覆! 正確號碼(KX0000099)"}},
      {"KX0000999", {"KX0000999", "KX0001000"}, {}},
      {"KX01", {"KX01", "KX02", "KY03"}, {"票據號碼:KY03 不連號或重覆! 正確號碼(KX03)"}},
  };
  for (const Case& each : cases) {
    RowSet notes(db().table("chko"));
    for (const QString& number : each.numbers) notes.append().set("票據號碼", number);
    logerror errors;
    notes::checkSequence(notes, each.from, errors);
    EXPECT_EQ(errors.messages(), each.errors) << each.from;
  }
}

}  // namespace
}  // namespace qorin::test
