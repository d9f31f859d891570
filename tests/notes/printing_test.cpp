/*
 * Drives the check printing dialog, its layout designer and the reset of printed notes through
 * their screens, then looks at what they leave behind. Printing hands the chosen notes over in
 * c:\chkdata.dbf, runs chkprint and waits for its answer in c:\chkprint.ok. The tests read these
 * files, the paper in c:\chkprint.pdf and the 已印出 marks in chko. Notes are added before the dialog
 * prints, because it works on stored rows, and settings changed in cfg take effect at the next
 * hand-over.
 */
#include <QMouseEvent>

#include "notes/fixture.h"
#include "notes/rules/issued.h"
#include "notes/screens/c2支票列印.h"
#include "platform/files/file.h"

namespace qorin::test {
namespace {

using namespace std::chrono_literals;

class CheckPrinting : public NotesTest {
 protected:
  // The list of printers starts empty, and the tests that read c:\chkprint.pdf keep it so. The
  // book's 列印抬頭 is what puts the account's name on its checks.
  CheckPrinting() {
    printers.names.clear();
    addBook("01", "KX0000101", "KX0000150", {{"列印抬頭", true}});
  }

  // exec returns only when the dialog closes, so it runs inside ui.run. Number and setup are
  // captured by copy, so that the lambda does not depend on the caller's arguments.
  void openPrinting(const QString& number, const notes::CheckPrinter::Setup& setup = {}) {
    ui.run([=, this] { notes::c2支票列印(window.context(), number, setup).exec(); });
  }
  // The wait ends once the active modal window is not a Placard. That includes a message in its
  // place and no modal window at all, since the cast of a null pointer is null.
  void printAndWait(char key = 'A') {
    ui.alt(key);
    ui.waitUntil([this] { return !dynamic_cast<Placard*>(QApplication::activeModalWidget()); });
  }
  void tickEveryOption() {
    change("cfg", {},
           {{"列印簽回聯金額", true}, {"列印帳號票號", true}, {"列印簽回聯抬頭", true}, {"列印備註", true}});
  }
  /// A shell script in the place of chkprint.
  QString standIn(const QString& commands) {
    const QString path = home.filePath("standin");
    writeFile(path, ("#!/bin/sh\n" + commands).toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  /// These fields of each record of the data file, by a reader that is not ours.
  QString handedOver(const QStringList& fields) {
    // A bar follows each field, the last one too, so that empty fields can be counted: two of them
    // read as ||.
    return python(
        "import sys, dbfread\n"
        "for r in dbfread.DBF(sys.argv[1], encoding='cp950'): print('|'.join(r[f] for f in sys.argv[2:]) + "
        "'|')",
        QStringList{onDrive("c:\\chkdata.dbf")} + fields);
  }
  // Spaces are dropped so that the gaps between columns do not matter: a voucher line is matched
  // as 115/11/10AB1234567812,850.00.
  QString printedPaper(const QString& picture) {
    picturePdf(onDrive("c:\\chkprint.pdf"), picture);
    return pdfText(onDrive("c:\\chkprint.pdf")).remove(u' ');
  }
  QStringList marks() { return stored("chko", {"已印出"}); }
};

TEST_F(CheckPrinting, ACheckIsPrintedLockedAndReset) {
  addIssued({{"票據金額", 128500}, {"付款合計", 128500}, {"劃線", true}, {"禁止背書轉讓", true}});
  // Ten lines of 12,850 make up the check's 128,500; the last one, of 115/11/10, is looked for on
  // the paper.
  for (int line = 1; line <= 10; ++line) {
    add("chkodtl",
        {{"序號", "000001"},
         {"項次", line},
         {"憑證日期", day(11, line)},
         {"憑證單號", "AB12345678"},
         {"憑證金額", 12850}});
  }
  tickEveryOption();
  open("c2付票作業");
  ui.alt('P');
  ui.click("三聯式");
  ui.screenshot("付票列印");
  printAndWait();
  EXPECT_THAT(printedPaper("支票三聯式"),
              AllOf(Has("永豐五金有限公司"), Has("壹拾貳萬捌仟伍佰元整"), Has("禁止背書轉讓"),
                    Has("KX0000101"), Has("台中市西區"), Has("115/11/10AB1234567812,850.00")));
  // In points, 72 to the inch: 8.5 x 10 inches.
  EXPECT_THAT(outputOf("pdfinfo", {onDrive("c:\\chkprint.pdf")}), Has("612 x 720"));
  ui.alt('C');
  // A printed note can still be voided, but the fields below stay locked until the reset.
  EXPECT_TRUE(ui.isChecked("已印出") && ui.isEnabled("作廢"));
  for (const char* caption :
       {"票據金額", "開票日期", "票據到期日", "收款人", "付款內容", "劃線", "禁止背書轉讓"})
    EXPECT_FALSE(ui.isEnabled(caption)) << caption;

  open("c2票據還原");
  ui.type("kx0000101\nky0000200\n\n");
  EXPECT_EQ(ui.ok(), "票據起訖號前兩碼字軌必須相同");
  ui.fill("票據號碼迄號", "kx0000101");
  ui.screenshot("已印出票據還原");
  ui.alt('Y');
  EXPECT_EQ(ui.notices(), QStringList{"已印出票據取消完成!"});
  EXPECT_TRUE(ui.isEnabled("票據金額"));
}

TEST_F(CheckPrinting, PromissoryNotesArePrintedAPageEachAndATestMarksNone) {
  addIssued({{"票別", "本票"}});
  addIssued({{"票別", "本票"}});
  openPrinting("KX0000101");
  // An empty end number takes in both notes. Both are promissory notes, so Alt+A, which prints
  // checks, finds nothing.
  ui.fill("迄號", "");
  ui.alt('A');
  EXPECT_EQ(ui.ok(), "無資料列印!");
  ui.click("印表測試");
  ui.alt('B');
  ui.waitUntil([this] { return station.drives().exists("c:\\chkprint.ok"); });
  EXPECT_THAT(printedPaper("本票一聯式").split(u'\f', Qt::SkipEmptyParts),
              ElementsAre(Has("壹佰元整"), Has("貳佰元整")));
  EXPECT_THAT(marks(), ElementsAre("", ""));
  ui.click("印表測試");
  printAndWait('B');
  EXPECT_THAT(marks(), ElementsAre("✓", "✓"));
}

TEST_F(CheckPrinting, ARangeWithAPrintedVoidOrMissingNoteIsRefused) {
  addIssued({{"已印出", true}});
  addIssued({{"作廢", true}});
  addIssued({{"票據號碼", "KX0000104"}});
  addIssued({{"票據號碼", "KX0000105"}});
  openPrinting("KX0000101");
  ui.fill("迄號", "KX0000150");
  ui.alt('A');
  // The number expected next grows by one with each note and does not catch up after a gap. It is
  // 103 when KX0000104 comes and 104 when KX0000105 comes, so both are reported.
  EXPECT_THAT(
      ui.errors(),
      ElementsAre("票據號碼:KX0000101 已印出", "票據號碼:KX0000102 已作廢",
                  "票據號碼:KX0000104 不連號或重覆! 正確號碼(KX0000103)",
                  "票據號碼:KX0000105 不連號或重覆! 正確號碼(KX0000104)"));
  EXPECT_FALSE(station.drives().exists("c:\\chkdata.dbf"));
}

TEST_F(CheckPrinting, TheRecordsFollowTheSettingsAndLoseNoCharacter) {
  addBook("02", "KX0000001", "KX0000150");
  // The narrow A moves the two-byte characters to odd offsets, so a cut at an even byte would
  // split one. In cp950 the name takes 1 + 29 x 2 + 1 = 60 bytes.
  addIssued({{"收票人", "A" + QString(29, u'長') + "Z"},
             {"付款內容", "A" + QString(19, u'款') + "Z"},
             {"票到期日", Date::roc(89, 1, 5)}});
  addIssued({{"付款行庫", "02"}});
  add("chkodtl",
      {{"序號", "000001"},
       {"項次", 1},
       {"憑證日期", Date::roc(89, 8, 1)},
       {"憑證單號", "V1"},
       {"憑證金額", 1234.5_d}});
  change("ctrl", {}, {{"連絡地址", QString(79, u'1') + "Z"}});
  const RowSet notes = db().from("chko").all();

  // With no option ticked, only the name is filled among these fields. The second note lacks even
  // that, as the book of account 02 was added without 列印抬頭.
  notes::handOver(station, "支票", notes);
  EXPECT_EQ(handedOver({"票據號碼", "存款帳號", "戶名", "簽回戶名", "簽回金額", "付款內容1", "item01"}),
            "||晴天實業股份有限公司|||||\n|||||||");

  tickEveryOption();
  change("cfg", {}, {{"支票聯式", 3}, {"shiftx", 3}, {"shifty", -2}, {"支票印表機", " HP, LaserJet"}});
  // The form, the two shifts and the printer, in the shape of chkprint's argument. The printer's
  // name loses its leading space but keeps its own comma.
  EXPECT_EQ(notes::handOver(station, "支票", notes), "3,3,-2,HP, LaserJet");
  EXPECT_EQ(handedOver({"票據號碼", "票到日期", "票到期年", "簽回金額", "簽回戶名", "item01", "item02"}),
            "KX0000101|0089/01/05|  89|100.00|晴天實業股份有限公司|  89/08/01 V1                1,234.50||\n"
            "KX0000102|0115/12/26| 115|200.00||||");
  // Joins the parts in the first record; if they equal the note's text, the cuts have neither
  // dropped nor doubled a character.
  const auto joined = [this](const QStringList& fields) {
    return handedOver(fields).section(u'\n', 0, 0).remove(u'|');
  };
  EXPECT_EQ(joined({"收票人1", "收票人2"}), notes[0].text("收票人"));
  EXPECT_EQ(joined({"收票人小1", "收票人小2", "收票人小3", "收票人小4"}), notes[0].text("收票人"));
  EXPECT_EQ(joined({"付款內容1", "付款內容2", "付款內容3", "付款內容4"}), notes[0].text("付款內容"));
  EXPECT_EQ(joined({"地址1", "地址2"}), QString(79, u'１') + "Ｚ");
}

TEST_F(CheckPrinting, APrintedRangeIsRefusedUntilItIsResetAndThenPrintsAgain) {
  addIssued();
  addIssued({{"作廢", true}, {"已印出", true}});
  // Left as it opens, the range is KX0000101 alone. The void KX0000102 has its mark from the start
  // and stays unmarked after the reset.
  openPrinting("KX0000101");
  printAndWait();
  EXPECT_THAT(marks(), ElementsAre("✓", "✓"));
  ui.alt('A');
  EXPECT_THAT(ui.errors(), ElementsAre("票據號碼:KX0000101 已印出"));
  notes::resetPrinted(db(), "KX0000101", "KX0000102");
  EXPECT_THAT(marks(), ElementsAre("", ""));
  // Removed so that the record read below can only come from the second print.
  station.drives().erase("c:\\chkdata.dbf");
  printAndWait();
  EXPECT_THAT(marks(), ElementsAre("✓", ""));
  EXPECT_EQ(handedOver({"序號", "票據號碼", "票據金額"}), "000001||100.00|");
}

TEST_F(CheckPrinting, NothingIsMarkedWhenChkprintCannotPrint) {
  addIssued();
  printers.names = {"不存在的印表機"};
  openPrinting("KX0000101");
  // BAD is an answer too: it ends the wait without a message and leaves the note unmarked, so the
  // next case can print it again.
  const auto expectBad = [this] {
    printAndWait();
    EXPECT_EQ(station.drives().read("c:\\chkprint.ok"), "BAD");
    EXPECT_FALSE(ui.hasMessage());
    EXPECT_THAT(marks(), ElementsAre(""));
  };
  expectBad();

  change("cfg", {}, {{"支票印表機", ""}});
  // Committed before printing, because chkprint is a process of its own and would not see an open
  // transaction's rows.
  Transaction transaction(station.checks());
  station.checks().from("chkfmt").update({{"x", 0}, {"y", 0}});
  transaction.commit();
  expectBad();

  // The earlier BAD is erased, so the one read below answers the damaged file.
  station.drives().erase("c:\\chkprint.ok");
  station.drives().write("c:\\chkdata.dbf", "damaged");
  QProcess::execute(outsideProgram("chkprint"), {"1,0,0,"});
  EXPECT_EQ(station.drives().read("c:\\chkprint.ok"), "BAD");
}

TEST_F(CheckPrinting, TheWaitEndsWhenTheProgramIsMissingEndsOrHangs) {
  addIssued();
  // An OK left from an earlier run must not pass for this run's answer.
  const auto expectNoResult = [this](const notes::CheckPrinter::Setup& setup) {
    station.drives().write("c:\\chkprint.ok", "OK");
    openPrinting("KX0000101", setup);
    printAndWait();
    EXPECT_THAT(ui.ok(), Has("沒有回報"));
    EXPECT_THAT(marks(), ElementsAre(""));
    ui.alt('C');
  };
  // With a limit of one hour, the first two cases can only finish in time if a missing or ended
  // program is noticed by itself. The third runs into its 10 ms; exec gives sleep the shell's own
  // process, so that stopping it leaves no child behind.
  expectNoResult({home.filePath("missing"), 1h});
  expectNoResult({standIn("exit 0"), 1h});
  expectNoResult({standIn("exec sleep 3600"), 10ms});
}

class Designer : public CheckPrinting {
 protected:
  // sendEvent returns only after the handler has, so it too runs inside ui.run, where an open
  // designer does not hold up the test.
  void openDesigner() {
    openPrinting("");
    ui.run([form = ui.front()->childAt(4, 4)] {
      const QPoint corner(4, 4);
      QMouseEvent click(
          QEvent::MouseButtonDblClick, corner, form->mapToGlobal(corner), Qt::LeftButton, Qt::LeftButton, {});
      QApplication::sendEvent(form, &click);
    });
  }
  Query layout(const QString& name) {
    return station.checks().from("chkfmt").where(field("格式名稱") == name);
  }
};

TEST_F(Designer, GeneratesEditsCopiesAndDeletesRows) {
  openPrinting("");
  ui.key(Qt::Key_F12);  // as the double-click on the background
  ASSERT_EQ(ui.title(), "支票列印格式設定");
  ui.screenshot("支票列印格式設定");
  ui.alt('V');
  ui.alt('S');
  ui.alt('S');
  EXPECT_EQ(layout("XX").count(), 56);
  ui.clickCell(0, "Sheetno");
  ui.type("1\n12.5\n");
  ui.clickCell(0, "格式名稱", 0, Qt::RightButton);
  ui.key(Qt::Key_Menu);
  // The right click and the Menu key have turned the one edited row into three alike, which makes
  // 56 + 2 = 58 rows.
  const Query edited = layout("XX").where(field("sheetno") == 1);
  EXPECT_EQ(printedRows(edited.all(), {"dataitem", "itemno", "x", "fontname"}),
            QStringList(3, "item01|41|12.5|細明體"));

  ui.alt('C');
  ui.alt('V');
  EXPECT_EQ(ui.ok(), "本身不可貼在本身");
  ui.fill("格式名稱", "YY");
  ui.fill("SheetNo", "2");
  ui.alt('V');
  EXPECT_EQ(printedRows(layout("YY").all(), {"sheetno", "x"}), QStringList(3, "2|12.5"));

  ui.fill("格式名稱", "XX");
  ui.fill("SheetNo", "1");
  ui.alt('D');
  EXPECT_EQ(ui.yes(), "確定刪除XX        SheetNo =         1格式?");
  // 58 rows less the three of sheet 1.
  EXPECT_EQ(layout("XX").count(), 55);
}

TEST_F(Designer, AReadOnlyRightNeitherCashesPrintsNorChangesLayouts) {
  addIssued();
  setRight(10, Access::ReadOnly);
  setRight(27, Access::ReadOnly);
  open("c2票據還原");
  EXPECT_FALSE(ui.isEnabled("確定"));
  open("c2付票作業");
  EXPECT_FALSE(ui.isEnabled("票據兌現"));
  // Kept to show that the right click and the click on 粗體 below change no row.
  const RowSet before = station.checks().from("chkfmt").all();
  openDesigner();
  for (const char* caption : {"產生", "刪除", "貼上"}) EXPECT_FALSE(ui.isEnabled(caption)) << caption;
  ui.clickCell(0, "格式名稱", 0, Qt::RightButton);
  ui.clickCell(0, "粗體");
  EXPECT_TRUE(station.checks().from("chkfmt").all() == before);
  ui.key(Qt::Key_Escape);
  EXPECT_FALSE(ui.isEnabled("支票列印") || ui.isEnabled("本票列印"));
}

}  // namespace
}  // namespace qorin::test
