/*
 * Tests the print dialog by what leaves it: paper, a preview, an export or a PDF. The fixture's
 * offer opens the dialog over numbered rows, and the test then works its controls. The answer of
 * fnprint lands in printed once the dialog closes, and tells whether the report counts as printed.
 * Paper and a PDF made for want of a printer count; a preview or an export does not.
 */
#include "platform/files/file.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

class Printout : public ScreenTest {
 protected:
  // The form runs inside ui.run, so the test can go on while the dialog waits. The rows are
  // numbered from 1, which lets a test recognise the last one in the output.
  void offer(int count, int copies = 1, const QString& title = "清單") {
    ui.run([=, this] {
      RowSet rows(Fields{N("號", 4)});
      while (rows.size() < count) rows.append({{"號", rows.size() + 1}});
      printed = Form(window.context(), {})
                    .fnprint(
                        {.name = "list", .title = title, .columns = {"號"}}, [&] { return rows; }, copies);
    });
  }

  // Empty until fnprint has returned for the first time; a later offer keeps the old answer until
  // its own dialog closes.
  std::optional<bool> printed;
};

TEST_F(Printout, PrintsTheRangeAsOftenAsAsked) {
  offer(150, 2);
  ui.click("全部頁數");
  // The report has 4 pages, so a start at 9 is refused and the dialog stays open for another try.
  ui.fill("起始頁次", "9");
  ui.alt('P');
  EXPECT_THAT(ui.ok(), Has("共 4 頁"));
  ui.fill("起始頁次", "2");
  ui.fill("至", "3");
  ui.screenshot("報表輸出");
  const QString paper = print();
  // Two pages in two copies make 4 page headings, and the next check shows that they are all of
  // page 2 or 3.
  EXPECT_EQ(paper.count("頁次"), 4);
  EXPECT_EQ(paper.count("頁次: 2 / 4") + paper.count("頁次: 3 / 4"), 4);
  EXPECT_EQ(printed, true);
}

TEST_F(Printout, NothingPreviewAndExportDoNotCountAsPrinted) {
  // Without rows there is only the message; the second offer then opens a dialog of its own.
  offer(0);
  EXPECT_EQ(ui.ok(), "無資料可印");
  offer(100);
  ui.alt('V');
  ui.key(Qt::Key_End);
  EXPECT_EQ(ui.text("頁次"), "3 / 3");
  ui.screenshot("預覽列印");
  ui.key(Qt::Key_Escape);
  ui.choose("檔案類型", "文字檔 (.TXT)");
  ui.alt('X');
  // The name is given without an extension, and the export adds .TXT.
  ui.chooseFile(home.filePath("rows"));
  EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
  EXPECT_EQ(ui.ok(), "報表明細已存成 TXT 檔：\n" + QDir::toNativeSeparators(home.filePath("rows.TXT")));
  // The numbers are set right in a column of 4, so row 99 has two spaces before it.
  EXPECT_TRUE(readFile(home.filePath("rows.TXT")).endsWith("  99\r\n 100\r\n"));
  EXPECT_EQ(ui.title(), "");
  EXPECT_EQ(printed, false);
}

// Each export ends as the PDF does, with where its file went.
TEST_F(Printout, AnExportSaysWhereItsFileWent) {
  for (const auto& [type, extension] : {std::pair{"Excel 5.0 (.XLS)", "XLS"}, {"資料表檔 (.DBF)", "DBF"}}) {
    offer(3);
    ui.choose("檔案類型", type);
    ui.alt('X');
    const QString path = home.filePath("清單." + QString(extension));
    ui.chooseFile(path);
    EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
    EXPECT_EQ(ui.ok(), "報表明細已存成 " + QString(extension) + " 檔：\n" + QDir::toNativeSeparators(path));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(ui.title(), "");
  }
}

TEST_F(Printout, WithoutAPrinterAPdfCountsAsPrintedAndSaysWhereItWent) {
  printers.names.clear();
  const QString elsewhere = home.filePath("報表");
  QDir().mkpath(elsewhere);
  // The report's own name, in the data folder at first and then where the last one went.
  for (const auto& [folder, name] : {std::pair{station.folder().path(), "saved"}, {elsewhere, "again"}}) {
    offer(1);
    EXPECT_EQ(ui.ok(), "未安裝任何印表機\n按「印表機輸出」時，報表將存成 PDF 檔.");
    // The Enter key presses the default button, which here leads to the choice of a PDF file.
    ui.type("\n");
    const QString path = elsewhere + '/' + name + ".pdf";
    // chooseFile returns the path that was offered, then picks the given one. Both rounds save to
    // elsewhere, so the second is offered that folder.
    EXPECT_EQ(ui.chooseFile(path), QDir(folder).filePath("清單.pdf"));
    EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
    EXPECT_EQ(ui.ok(), "報表已存成 PDF 檔：\n" + QDir::toNativeSeparators(path));
    EXPECT_THAT(pdfText(path), Has("清單"));
    EXPECT_EQ(printed, true);
  }
}

// A title may hold what a file name cannot; what is offered is a name in the folder, not a path.
TEST_F(Printout, ATitleIsOfferedAsAPlainFileName) {
  printers.names.clear();
  offer(1, 1, R"(應收/票據\一覽:表*?"<>|)");
  ui.ok();
  ui.type("\n");
  const QString offered = ui.chooseFile();
  EXPECT_EQ(offered, station.folder().filePath("應收_票據_一覽_表_.pdf"));
  ui.ok();
  EXPECT_TRUE(QFileInfo::exists(offered));
}

}  // namespace
}  // namespace qorin::test
