/*
 * Checks the table definitions and what a start of the program does with a database that is
 * already there. The first tests read the schema alone; the others use an installed station, which
 * they close before they open, damage or prepare its file again. Together they guard record
 * lengths, the range of fields, the match between related tables, and the user's data across
 * starts.
 */
#include "app/rules/startup.h"
#include "platform/files/file.h"
#include "support/office.h"

namespace qorin::test {
namespace {

using Installation = OfficeTest;

TEST(Layouts, RecordsHaveTheLengthsThatTheBankExpects) {
  const std::pair<const char*, int> lengths[] = {
      {"trf8", 160}, {"rmt0", 368}, {"media8", 143},   {"usrdk", 95},   {"trf9", 80},
      {"bif", 162},  {"media", 73}, {"incs0605", 218}, {"rmtedi", 164}, {"mededi", 164}};
  for (const auto& [name, length] : lengths) {
    int bytes = 0;
    // Widths are added up as bytes of a record without its line end; one changed width would shift
    // all the fields after it.
    for (const Field& each : schema::table(name).fields()) bytes += each.width;
    EXPECT_EQ(bytes, length) << name;
  }
}

TEST(Tables, HoldTheLargestValuesThatTheirScreensAccept) {
  const std::tuple<const char*, const char*, Decimal> largest[] = {
      {"chki", "票據金額", 9'999'999'999'999.99_d},
      {"chko", "票據金額", 9'999'999'999.99_d},
      {"cfg", "非固定薪資稅率", 9.99_d},
      {"cfg", "手續費", 999},
      {"pro", "單價", 9'999'999'999'999'999.99_d},
      {"rmtset", "手續費", 9'999.99_d}};
  for (const auto& [table, field, value] : largest) {
    const Field& each = schema::fieldOf(table, field);
    EXPECT_TRUE(each.holds(value)) << table << '.' << field;
    // The next larger value must fail, so the field is no wider than stated: one cent more where
    // there are decimals, otherwise 1, as 999 becomes 1000.
    EXPECT_FALSE(each.holds(value + (each.decimals ? 0.01_d : Decimal(1)))) << table << '.' << field;
  }
}

TEST(Tables, TemplatesTakeTheRowsOfTheirTablesByName) {
  const Table& chki = schema::table("chki");
  const Table& candidates = schema::table("trf8pre");
  EXPECT_EQ(candidates.fields().size(), chki.fields().size() + 1);
  // Fields are matched by name, so their order may differ; type, width and decimals must agree for
  // values to pass over unchanged.
  for (const Field& each : chki.fields()) {
    ASSERT_TRUE(candidates.has(each.name)) << each.name.utf8();
    const Field& copied = candidates.field(each.name);
    EXPECT_EQ(std::tuple(copied.type, copied.width, copied.decimals),
              std::tuple(each.type, each.width, each.decimals));
  }
  // The one field more than chki starts as false in a new row, not as empty.
  EXPECT_EQ(newtemp(candidates).append()["確定代收"], Value(false));
  for (const Field& each : schema::table("media8p").fields())
    EXPECT_EQ(schema::fieldOf("media8", each.name).width, each.width) << each.name.utf8();
}

TEST_F(Installation, AContainerDescribesItsIndexesAsTheyWereMade) {
  const auto indexes = [](const Table& table) {
    QStringList described;
    for (const Tag& tag : table.tags()) {
      QStringList fields;
      for (const Name& each : tag.fields) fields << each.text();
      described << tag.name.text() + u'|' + fields.join(u',') + u'|' + tag.expression;
    }
    return described;
  };
  // The station lets go of its database before the same file is opened separately to read the
  // indexes from it.
  station.close();
  const Database stored(station.containerPath("qorin"));
  for (const char* table : {"chko", "chki"})
    EXPECT_EQ(indexes(stored.table(table)), indexes(schema::table(table))) << table;
}

TEST_F(Installation, HoldsTheWithholdingTable) {
  const auto tax = [&](int bound, const char* column) {
    return db().find("montax", {bound})->number(column);
  };
  EXPECT_EQ(tax(90'500, "扶養0人"), 0);
  EXPECT_EQ(tax(91'000, "扶養0人"), 2'020);
  // Each dependant lowers the tax: 100,000 with one gives 2,050, less than 95,000 with none.
  EXPECT_EQ(tax(95'000, "扶養0人"), 2'220);
  EXPECT_EQ(tax(100'000, "扶養1人"), 2'050);
  EXPECT_EQ(db().from("montax").count(), 841);
}

TEST_F(Installation, ASecondStartReplacesNoRow) {
  change("cfg", {}, {{"手續費", 55}, {"年度4位數", false}, {"媒體中文內碼", 2}});
  change("subj", {}, {{"科目名稱", "自訂"}});
  station.close();
  Progress unseen;
  prepareData(station, unseen);
  EXPECT_FALSE(station.osystem.centuryon);
  // The fee of 55 survives the second start. The two settings changed to false and 2 read as true
  // and 1 after it, so a start does write to this row, though it does not replace it.
  EXPECT_EQ(stored("cfg", {"手續費", "年度4位數", "媒體中文內碼"}), QStringList{"55|✓|1"});
  // All 27 subjects keep the changed name; a default row put back or added would show in this
  // list.
  EXPECT_EQ(stored("subj", {"科目名稱"}), QStringList(27, "自訂"));
}

TEST_F(Installation, ADamagedOrMissingDatabaseIsReportedAndNeverReplaced) {
  station.close();
  const QString path = station.containerPath("qorin");
  Progress unseen;
  // One file is no database at all and the other is empty. The empty one must also count as
  // damaged, not as a new database to be filled.
  for (const QByteArray& bytes : {QByteArray(8192, 'x'), QByteArray()}) {
    writeFile(path, bytes);
    EXPECT_THAT(refusalOf([&] { prepareData(station, unseen); }), Has("資料庫"));
    EXPECT_EQ(readFile(path), bytes);
    // Closed again, so that the next round can write other bytes to the file.
    station.close();
  }
  eraseFile(path);
  // A missing file is refused too, and the attempt must not leave a new one behind.
  EXPECT_THAT(refusalOf([&] { prepareData(station, unseen); }), Has("資料庫"));
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace qorin::test
