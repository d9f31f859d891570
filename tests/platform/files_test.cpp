#include "platform/files/dbf.h"
#include "platform/files/export.h"
#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "support/office.h"

#ifdef _WIN32
#include <qt_windows.h>
#endif

namespace qorin::test {
namespace {

using Files = OfficeTest;

RowSet sample() {
  RowSet rows(Fields{C("票據收妥到期日", 8), C("票據收妥到期年", 6), N("金額", 19, 2), D("日期"), L("兌現")});
  rows.append(
      {{"票據收妥到期日", "=1+1"},
       {"票據收妥到期年", "許功蓋"},
       {"金額", -1234.5_d},
       {"日期", Date::roc(115, 1, 2)},
       {"兌現", true}});
  rows.append({{"金額", 9999999999999999.99_d}});
  return rows;
}

TEST_F(Files, TextExportIsFixedWidthBig5) {
  EXPECT_EQ(exported(sample(), ExportFormat::Text, {}),
            cp950("=1+1    許功蓋           -1234.500115/01/02T\r\n"
                  "              9999999999999999.99          F\r\n"));
}

TEST_F(Files, TableExportIsReadByAnotherReaderAndByOurs) {
  const QString path = home.filePath("out.dbf");
  writeFile(path, exported(sample(), ExportFormat::TableFile, Date::roc(115, 3, 9)));
  EXPECT_EQ(
      python(
          "import dbfread,sys; t=dbfread.DBF(sys.argv[1]); print(t.date, t.encoding, *next(iter(t)).items())",
          {path}),
      "2026-03-09 cp950 ('票據收妥到', '=1+1') ('票據收妥1', '許功蓋') ('金額', -1234.5) ('日期', "
      "datetime.date(2026, 1, 2)) ('兌現', True)");
  EXPECT_TRUE(dbf::read(path) == sample());
  writeFile(path, readFile(path).chopped(20));
  EXPECT_THAT(refusalOf([&] { dbf::read(path); }), Has("損毀"));
}

TEST_F(Files, SpreadsheetKeepsTextAsTextEveryDigitAndEveryRow) {
  RowSet rows = sample();
  while (rows.size() < 16'385) rows.append({{"金額", rows.size()}});
  const QString path = home.filePath("out.xls");
  writeFile(path, exported(rows, ExportFormat::Spreadsheet, {}));
  EXPECT_EQ(
      python("import xlrd,sys; b=xlrd.open_workbook(sys.argv[1]); s,t=b.sheets();"
             "print(b.biff_version, s.cell_value(0,2), s.row_values(1), s.cell_value(2,2), s.nrows, "
             "t.col_values(2))",
             {path}),
      "50 金額 ['=1+1', '許功蓋', -1234.5, '115/01/02', 1] 9999999999999999.99 16384 ['金額', 16383.0, "
      "16384.0]");
}

// Small workbooks are padded out of the mini stream; large ones need more FAT sectors than the header lists.
TEST_F(Files, SpreadsheetContainerHoldsTheSmallestAndTheLargestWorkbooks) {
  RowSet one(Fields{C("名稱", 4)});
  one.append({{"名稱", "甲"}});
  RowSet many(Fields{C("名稱", 250)});
  while (many.size() < 40'000) many.append({{"名稱", QString(120, u'字') + QString::number(many.size())}});
  const auto sheets = [&](const RowSet& rows) {
    writeFile(home.filePath("out.xls"), exported(rows, ExportFormat::Spreadsheet, {}));
    return python(
        "import xlrd,sys; b=xlrd.open_workbook(sys.argv[1]); s=b.sheets()[-1];"
        "print(b.nsheets, s.nrows, s.cell_value(s.nrows-1,0)[-6:])",
        {home.filePath("out.xls")});
  };
  EXPECT_EQ(sheets(one), "1 2 甲");
  EXPECT_EQ(sheets(many), "3 7235 字39999");
}

TEST_F(Files, ALongMemoGoesOnInFurtherColumns) {
  RowSet rows(Fields{M("記錄")});
  rows.append({{"記錄", "a\nb" + QString(130, u'字')}});
  EXPECT_EQ(exported(rows, ExportFormat::Text, {}),
            cp950("a b" + QString(125, u'字') + " " + QString(5, u'字') + QString(244, u' ') + "\r\n"));
}

TEST_F(Files, ReaderTakesShortLongAndBareLinesButNotGarbage) {
  const Table layout({}, {C("a", 2), C("b", 4)});
  EXPECT_EQ(printedRows(fixedwidth::read(layout, cp950("01許功多\r\n02\n\r\n03abc功\r\n\x1A")), {"a", "b"}),
            (QStringList{"01|許功", "02|", "03|abc"}));
  EXPECT_THAT(refusalOf([&] { fixedwidth::read(layout, "01ok\n02\xFF\xFFzz\n"); }), Has("第 2 行的「b」"));
}

TEST_F(Files, DrivesMatchNamesWithoutCaseAndKeepPathsInside) {
  const Drives& drives = station.drives();
  drives.write("A:\\TRF9.DAT", "old");
  drives.write("a:\\trf9.dat", "new");
  EXPECT_EQ(QDir(onDrive("A:\\")).entryList(QDir::Files), QStringList{"TRF9.DAT"});
  EXPECT_EQ(drives.read("A:\\Trf9.dat"), "new");
  drives.write("A:\\USRDK", "from the bank");  // a statement as a DOS diskette names it
  EXPECT_EQ(drives.read("A:\\usrdk."), "from the bank");
  EXPECT_THAT(refusalOf([&] { drives.write("B:\\x", ""); }), Has("磁碟機 B:"));
  EXPECT_THAT(refusalOf([&] { drives.write("A:\\..\\x", ""); }), Has("路徑錯誤"));
}

// Off Windows a name may end in a dot: such a file is found by the name as written when no file bears the
// name as Windows reads it, and is never read in place of that one.
TEST_F(Files, DrivesFindANameThatEndsInADotAsWrittenToo) {
  const Drives& drives = station.drives();
  writeFile(onDrive("A:\\") + "/usrdk.", "with its dot", "usrdk.");
  EXPECT_EQ(drives.read("A:\\usrdk."), "with its dot");
  EXPECT_TRUE(drives.exists("A:\\USRDK."));
  drives.write("A:\\USRDK", "as Windows names it");
  EXPECT_EQ(drives.read("A:\\usrdk."), "as Windows names it");
  EXPECT_EQ(drives.read("A:\\usrdk"), "as Windows names it");
}

#ifdef _WIN32
// A user's drives are the machine's own there. One that is not there, or has no diskette in it, must be
// refused by the program, never by a box of Windows' own that asks the user to insert a disk.
TEST(Drives, OnWindowsAnAbsentDriveIsRefusedWithoutABoxOfItsOwn) {
  const UINT runnersMode = SetErrorMode(0);  // the test runner sets these flags for itself
  const auto restore = qScopeGuard([&] { SetErrorMode(runnersMode); });
  const Drives drives = Drives::ofUser();
  EXPECT_EQ(GetErrorMode() & (SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX),
            UINT(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX));
  QChar absent;
  for (char letter = 'Z'; letter > 'B' && absent.isNull(); --letter) {
    if (!(GetLogicalDrives() & (1u << (letter - 'A')))) absent = QChar(letter);
  }
  ASSERT_FALSE(absent.isNull());
  const QString path = absent + QString(":\\rmt0.dat");
  EXPECT_FALSE(drives.exists(path));
  EXPECT_THAT(refusalOf([&] { drives.write(path, "x"); }), Has(QString("磁碟機 ") + absent + ":"));
  EXPECT_TRUE(drives.exists(QDir::rootPath().left(2)));  // Windows' own drive
}
#endif

}  // namespace
}  // namespace qorin::test
