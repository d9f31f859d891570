// Sound inputs are damaged at random. A reader may refuse one in plain words; what it takes must be what
// the input says. Any other exception, and under the sanitizers any bad access, fails the test.

#include <QRegularExpression>

#include "bankops/rules/returnfiles.h"
#include "masterdata/rules/directoryload.h"
#include "platform/files/dbf.h"
#include "shell/rules/routines.h"
#include "stress/business.h"
#include "stress/harness.h"

namespace qorin::stress {
namespace {

/// Inputs go to the file reader one by one, and on through the import in files of so many.
constexpr int kInputsInAFile = 200;

const QByteArrayList kTokens = {
    {1, '\0'},
    "\r\n",
    "\n",
    "\x1A",
    " ",
    "-",
    "+",
    ".",
    ",",
    "/",
    "*",
    "'",
    "%",
    "0",
    "9",
    "\x7F",
    "\x80",
    "\xFF",
    "\xFF\xFF\xFF\x7F",
    "\xA4",
    "\xB3\x5C",
    "\xA1\x40",
    "\xF9\xFE",
    "0229",
    "1332",
    "999999999999999",
    "9223372036854775807",
    "N",
    "D",
    "L"};

// Works on its own copy and strikes it one to three times, each blow falling on what the last one
// left. A position may equal the size, so below() gets at least 1 even once the input is empty.
QByteArray damaged(QByteArray bytes, Random& random) {
  for (int blows = 1 + random.below(3); blows > 0; --blows) {
    const int at = random.below(bytes.size() + 1);
    const QByteArray token = random.among(kTokens);
    // Six draws in ten put a byte, a digit or a token over what stands there. Away from the end
    // this keeps the length, so a fixed-width line can still pass for one and the damage reaches
    // its fields.
    switch (random.below(10)) {
      case 0: bytes.truncate(at); break;
      case 1: bytes.remove(at, 1 + random.below(4)); break;
      case 2: bytes.insert(at, token); break;
      case 3: bytes.insert(at, bytes.mid(random.below(bytes.size() + 1), random.below(40))); break;
      case 4:
      case 5: bytes.replace(at, 1, QByteArray(1, char(random.below(256)))); break;
      case 6:
      case 7: bytes.replace(at, 1, QByteArray::number(random.below(10))); break;
      default: bytes.replace(at, token.size(), token);
    }
  }
  return bytes;
}

/// `takes` answers whether the input was taken. Both answers must occur, or the inputs prove little.
void fuzz(const char* reader, const QByteArrayList& samples,
          const std::function<bool(const QByteArray&)>& takes) {
  // Stream 0 each time, so the same seed brings the same inputs in the same order and a failing
  // one can be repeated.
  Random random;
  const int inputs = sized(4'000, 1'000'000);
  int taken = 0;
  for (int index = 0; index < inputs; ++index) {
    const QByteArray input = damaged(random.among(samples), random);
    EXPECT_NO_THROW(taken += takes(input));
    // Stops at the first failure. Where a reader gathers inputs into files, the cause may lie in
    // any input of the file that this one completed.
    ASSERT_FALSE(testing::Test::HasFailure()) << "input " << index << ": " << input.toHex().toStdString();
  }
  EXPECT_GT(taken, inputs / 20);
  EXPECT_LT(taken, inputs - inputs / 20);
  figure(QString("%1: %2 inputs, %3 taken").arg(reader).arg(inputs).arg(taken));
}

class FuzzedFiles : public test::OfficeTest {
 protected:
  FuzzedFiles() {
    foundCompany(*this);
    receiveNote(db(), 100);
    issueCheck(db(), 100);
  }

  using Import = void (*)(Workstation&, QChar, logerror&);

  /// Every line is either stored or complained of, and each stored amount stands in the file.
  void fuzzReturnFile(const char* name, const QByteArray& sample, Import import, const Name& table,
                      const Name& amount, int offset) {
    const Table& layout = schema::table(QString(name).section(u'.', 0, 0));
    QByteArrayList waiting;
    int lines = 0;
    fuzz(name, {sample}, [&](const QByteArray& input) {
      int skipped = 0;
      // The right side of += is evaluated first, so the lines that the callback counts as skipped
      // are already in `lines` when the number of rows read is added.
      lines += fixedwidth::read(layout, input, [&](qsizetype, const QString&) { ++skipped, ++lines; }).size();
      waiting << input;
      if (waiting.size() < kInputsInAFile) return skipped == 0;
      const QByteArray file = std::exchange(waiting, {}).join('\n');
      station.drives().write(Drives::pathOn(u'A', name), file);
      logerror errors;
      import(station, u'A', errors);
      const RowSet stored = db().from(table).only({amount}).all();
      // `lines` counts from 0 for each file, so the sum is right only if an import replaces the
      // rows of the one before.
      EXPECT_EQ(stored.size() + errors.messages().filter("轉入錯誤").size(), std::exchange(lines, 0));
      // A stored zero passes whatever the line holds in that place.
      QSet<QByteArray> written = {QByteArray(15, '0')};
      for (const QByteArray& line : file.split('\n')) written << line.mid(offset, 15);
      // The amount is turned back into the digits of the file: 10000 units are sought as
      // 000000000010000.
      for (const Row& row : stored)
        EXPECT_TRUE(
            written.contains(QByteArray::number(row.number(amount).units(2)).rightJustified(15, '0')));
      return skipped == 0;
    });
    db().verify();
  }
};

TEST_F(FuzzedFiles, Statement) {
  fuzzReturnFile("usrdk.", statementLine(), bankops::importStatement, "cnl", "支出", 37);
}

TEST_F(FuzzedFiles, CollectionResults) {
  fuzzReturnFile("trf9.dat", collectionLine(), bankops::importCollectionResults, "trcnl", "票據金額", 44);
}

// One unreadable line, or one of another length, refuses the whole directory, so only the readable
// inputs go on to be loaded.
TEST_F(FuzzedFiles, Directory) {
  QByteArrayList waiting;
  fuzz("bif.txt", {directoryLine(""), directoryLine("0010")}, [&](const QByteArray& input) {
    const auto read = [&] { fixedwidth::read(schema::table("bif"), input, {}, fixedwidth::Lines::Whole); };
    if (!test::refusalOf(read).isEmpty()) return false;
    waiting << input;
    if (waiting.size() < kInputsInAFile) return true;
    // A sound line goes first, with nothing between it and the first input, so directoryLine() has
    // to end its own line.
    station.drives().write("A:\\bif.txt", directoryLine("") + std::exchange(waiting, {}).join('\n'));
    logerror errors;
    EXPECT_TRUE(masterdata::loadDirectory(station, "A:\\bif.txt", errors))
        << errors.messages().join('\n').toStdString();
    // A row that was dropped, or put into both tables, would upset this sum.
    EXPECT_EQ(db().from("bankall").count() + db().from("bankall1").count(), db().from("bif").count());
    return true;
  });
  db().verify();
}

TEST(Fuzzed, TableFiles) {
  RowSet rows(Fields{C("姓名", 6), N("金額", 8, 2), D("日期"), L("已婚")});
  rows.append({{"姓名", "許功蓋"}, {"金額", -12.5_d}, {"日期", Date::roc(115, 2, 28)}, {"已婚", true}});
  rows.append();
  const QTemporaryDir folder;
  const QString path = folder.filePath("table.dbf");
  QFile file(path);
  // Unbuffered, because dbf::read() opens the path by itself while this file is still open, and
  // has to find the bytes just written.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  fuzz(".dbf", {dbf::write(rows, Date::roc(115, 12, 26))}, [&](const QByteArray& input) {
    // One file serves all the inputs, so it is cut to the new size: 300 bytes written over 400
    // would keep 100 of the old.
    EXPECT_TRUE(file.seek(0) && file.write(input) == input.size() && file.resize(input.size()));
    // However large a row count the damage puts in, the reader may not answer more rows than the
    // input has bytes.
    return test::refusalOf([&] { EXPECT_LE(dbf::read(path).size(), input.size()); }).isEmpty();
  });
}

TEST(Fuzzed, Text) {
  const QByteArrayList samples = {
      test::cp950("許功蓋 abc"), test::cp950("Ａ〔１〕　[x]"), "A123456789", "04595257"};
  fuzz("text", samples, [](const QByteArray& input) {
    // From 0 to 13, taken from the bytes with a fixed hash seed, so an input that fails meets the
    // same width again.
    const int width = int(qHash(input, 0) % 14);
    // The same bytes as any sixteen-bit text, such as a user may paste.
    const QString pasted(reinterpret_cast<const QChar*>(input.constData()), input.size() / 2);
    const bool fits = test::refusalOf([&] { C("欄", 8).fit(pasted); }).isEmpty();
    EXPECT_EQ(fits, big5::firstMissing(pasted).isEmpty());
    checkban(pasted);
    big5::compareUtf8(input.toStdString(), "許功蓋");

    const auto text = big5::decode(input);
    if (!text) return false;
    EXPECT_EQ(big5::decode(big5::encode(*text)), text);
    EXPECT_EQ(big5::width(*text), input.size());
    // Full-width characters take two bytes each, so they cannot fill an odd width: at 13, six make
    // 12 and cfix() has to make up the last byte.
    EXPECT_EQ(big5::encode(cfix(big5::fullWidth(*text), width)).size(), width);
    EXPECT_EQ(big5::pieces(*text, {width, 3, 1}).join(""), *text);
    EXPECT_EQ(big5::halfWidth(big5::fullWidth(*text)), big5::halfWidth(*text));
    const int order = big5::encode(*text).compare("\xB3\x5C");
    EXPECT_EQ(big5::compareUtf8(text->toStdString(), "許") <=> 0, order <=> 0);
    checkban(*text);
    checkacc(*text);
    return true;
  });
}

TEST(Fuzzed, Dates) {
  fuzz("dates", {"115/12/26", "0113.02.29", "1151226", " 89- 8- 1", "2026-12-26"},
       [](const QByteArray& input) {
         const QString text = QString::fromLatin1(input);
         Date::fromIso(text).printed();
         const auto date = Date::parse(text);
         if (!date || date->isEmpty()) return false;
         // Whatever the notation, the digits that count are those that were typed.
         static const QRegularExpression padding("[0/. -]");
         // Zeros and separators go from both sides: 0113.02.29 and 113/02/29 both leave 113229.
         EXPECT_EQ(date->printed().remove(padding), QString(text).remove(padding));
         EXPECT_EQ(Date::parse(date->toString()), date);
         EXPECT_EQ(Date::parse(todate(*date)), date);
         EXPECT_EQ(Date::fromIso(date->iso()), *date);
         return true;
       });
}

TEST(Fuzzed, Amounts) {
  fuzz("amounts", {"1,234.50", "-0.05", "000000000010000", "9999999999999.99", "+7"},
       [](const QByteArray& input) {
         const QString text = QString::fromLatin1(input);
         EXPECT_FALSE(decodenum(text, 13, 2).value_or(0).isNegative());
         const auto amount = Decimal::parse(text);
         if (!amount) return false;
         // Floating point is exact enough to be a second opinion.
         const double expected = QString(text).remove(u',').toDouble();
         // The tolerance grows with the amount: about 0.01 at 9999999999999.99, and none at 0,
         // which has to be exact.
         EXPECT_NEAR(amount->toString().toDouble(), expected, std::abs(expected) * 1e-15);
         EXPECT_EQ(Decimal::parse(amount->grouped()), amount);
         // A refusal by one of these steps is allowed, and skips those below it.
         test::refusalOf([&] {
           if (const auto digits = tonum(*amount, 13, 2)) {
             EXPECT_EQ(decodenum(*digits, 13, 2), amount->rounded(2, Rounding::HalfAwayFromZero));
           }
           ntdollar(*amount);
           // Rounding up would betray any remainder: 0.05 times 3 is 0.15, and a third of that is
           // exactly 0.05, where a trace more would give 0.06.
           EXPECT_EQ((*amount * 3).dividedBy(3, amount->decimals(), Rounding::Up), *amount);
         });
         return true;
       });
}

}  // namespace
}  // namespace qorin::stress
