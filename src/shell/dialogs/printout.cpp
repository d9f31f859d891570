/*
 * Sends a report to a printer, to a PDF when no printer is installed, or to the preview, and
 * exports its rows as a file. The document is paginated on first need by document() and then
 * shared by the page check, the preview and printing. print() and saveAsPdf() both paint through
 * printOn(), which takes the pages from range(). PDF and export alike get their path from
 * askForFile().
 */
#include "shell/dialogs/printout.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include "platform/files/export.h"
#include "platform/files/file.h"
#include "platform/system/lettinggo.h"
#include "shell/dialogs/preview.h"

namespace qorin {
namespace {

// The caption is both what the combo shows and the key exportRows() searches by, so captions must
// differ. Kind and extension make up the save dialog's filter.
struct FileType {
  const char* caption;
  const char* kind;
  const char* extension;
  ExportFormat format;
};

constexpr FileType kFileTypes[] = {
    {"Excel 5.0 (.XLS)", "Excel 5.0", "XLS", ExportFormat::Spreadsheet},
    {"文字檔 (.TXT)", "文字檔", "TXT", ExportFormat::Text},
    {"資料表檔 (.DBF)", "資料表檔", "DBF", ExportFormat::TableFile},
};

// This workstation's, as the folders differ from one machine to the next.
const QString kSaveFolder = "printout/saveFolder";

// A title may hold what a file name cannot.
QString fileNameOf(const QString& title) {
  QString name = title.trimmed();
  // A run of forbidden characters becomes one underscore: "A/B: C" turns into "A_B_ C".
  name.replace(QRegularExpression(R"([\\/:*?"<>|\x00-\x1F]+)"), "_");
  return name;
}

}  // namespace

Item printerselect(Context& context, const QString& label, const Name& field) {
  // Keeps a reference to the context, which must therefore outlive the item.
  const auto installed = [&context] {
    Choices choices;
    for (const QString& name : context.printers.installed()) choices.push_back({name});
    return choices;
  };
  return combo(label, field).offering(installed).width(36);
}

printout::printout(Context& context, const report::Report& report, const RowSet& rows, int copies)
    : Form(context, {.caption = "報表輸出",
                     .variables = {M("devicename"), N("copies", 2), L("allpage"), N("startpage", 4).plain(),
                                   N("endpage", 4).plain(), C("FileType", 20)}}),
      report_(report),
      rows_(rows),
      printers_(context.printers.installed()) {
  const QString preferred = context.printers.defaultprinter();
  // The default printer is preselected only if it is among those installed, otherwise the first
  // one, or an empty name when there is none. The end page of 9999 stands for the last page, as
  // range() cuts it to the page count.
  vars().set(
      {{"devicename", printers_.contains(preferred) ? preferred : printers_.value(0)},
       {"copies", std::max(copies, 1)},
       {"allpage", true},
       {"startpage", 1},
       {"endpage", 9999},
       {"FileType", kFileTypes[0].caption}});
  QStringList fileTypes;
  for (const FileType& type : kFileTypes) fileTypes << type.caption;
  const auto someOnly = [this] { return !vars().flag("allpage"); };

  content({
      {group(report.title,
             {
                 {printerselect(context, "印表機", "devicename")},
                 {spin("列印份數", "copies", 1, 99)},
                 {check("全部頁數", "allpage")},
                 {box("起始頁次:", "startpage").between(1, 9999).enabledWhen(someOnly),
                  box("至", "endpage").between(1, 9999).enabledWhen(someOnly)},
             })},
      {group("匯出", {{combo("檔案類型:", "FileType").offering(fileTypes),
                       button("報表明細檔匯出(&X)", [this] { exportRows(); })}})},
  });
  buttons({button("印表機輸出(&P)", [this] { print(); }).id("print"),
           button("預覽列印(&V)", [this] { preview(this->context(), document()); }), cancelButton()});
}

// A long report's pages take long to free.
printout::~printout() {
  if (document_) letGoElsewhere(*std::move(document_));
}

void printout::opened() {
  focus("print");
  if (printers_.isEmpty()) boxwow("未安裝任何印表機\n按「印表機輸出」時，報表將存成 PDF 檔.");
}

const report::Document& printout::document() {
  // Measuring and paginating many rows takes a while.
  if (!document_) asLongJob([this] { document_.emplace(report_, rows_, today()); });
  return *document_;
}

void printout::print() {
  const int first = vars().integer("startpage");
  // With all pages chosen the test stops early and paginates nothing. Of 5 pages, 7 to 9 is
  // refused because 7 exceeds min(9, 5), and so is 4 to 2; 3 to 9 passes and prints 3 to 5.
  if (!vars().flag("allpage") && first > std::min(vars().integer("endpage"), document().pageCount())) {
    return boxwow(QString("指定的頁次範圍內沒有資料，本報表共 %1 頁.").arg(document().pageCount()));
  }
  if (printers_.isEmpty()) {
    // saveAsPdf() stands first so that it runs even after an earlier success, which printed_ then
    // keeps if this save is cancelled.
    printed_ = saveAsPdf() || printed_;
    if (!printed_) return;
  } else {
    const std::unique_ptr<QPrinter> printer = context().printers.open(vars().text("devicename"));
    // Puts the origin at the paper's corner instead of that of the printable area.
    printer->setFullPage(true);
    printer->setDocName(report_.title);
    // The printer can report an error although all pages were painted, so its state is asked after
    // the job.
    printed_ = printOn([&]() -> QPagedPaintDevice& { return *printer; }) &&
               printer->printerState() != QPrinter::Error;
    if (!printed_) return boxwow("列印未完成");
  }
  // With more than one copy asked for, the dialog stays open after printing.
  if (vars().integer("copies") == 1) accept();
}

printout::Range printout::range() {
  const bool all = vars().flag("allpage");
  const int count = document().pageCount();
  return {all ? 1 : vars().integer("startpage"), std::min(all ? count : vars().integer("endpage"), count),
          vars().integer("copies")};
}

// The pages are painted as a long job, a page a step: a printer's or a file's last step, which sends or
// writes them all, is a long one that nothing can interrupt.
bool printout::printOn(const std::function<QPagedPaintDevice&()>& device, const std::function<void()>& then) {
  // Fetched before the progress job starts, because document() may have to run a long job of its
  // own.
  const report::Document& pages = document();
  const auto [first, last, copies] = range();
  frmbar progress;
  return progress.run([&] {
    // One step for each page of each copy: pages 3 to 5 in 2 copies make 6.
    progress.setMax((last - first + 1) * copies);
    // device() is called inside the job, so a device that it creates belongs to the thread that
    // paints.
    const bool whole = pages.print(device(), first, last, copies, [&] {
      progress.grow("列印中…");
      return true;
    });
    // Still part of the job, and skipped when printing broke off.
    if (whole && then) then();
    return whole;
  });
}

bool printout::saveAsPdf() {
  const QString path = askForFile("PDF", "pdf");
  if (path.isEmpty()) return false;
  // Made on the job's thread, which paints them.
  std::optional<QBuffer> pdf;
  // Declared after the buffer so that it is destroyed before it, as it writes into that buffer.
  std::optional<QPdfWriter> writer;
  const bool written = printOn(
      [&]() -> QPagedPaintDevice& {
        pdf.emplace();
        pdf->open(QIODevice::WriteOnly);
        writer.emplace(&*pdf);
        writer->setTitle(report_.title);
        return *writer;
      },
      [&] {
        // The writer is closed before the buffer's data is taken. The file is written only here,
        // so an unfinished run does not touch the chosen path.
        writer.reset();
        writeFile(path, pdf->data());
      });
  if (!written) return refuse("列印未完成");
  boxdone("報表已存成 PDF 檔：\n" + QDir::toNativeSeparators(path));
  return true;
}

void printout::exportRows() {
  // The combo offers exactly these captions, so the search is expected to find one; its result is
  // dereferenced unchecked.
  const FileType& type = *std::ranges::find(
      kFileTypes, vars().text("FileType"), [](const FileType& each) { return QString(each.caption); });
  const QString path = askForFile(type.kind, type.extension);
  if (path.isEmpty()) return;
  asLongJob([&] { writeFile(path, exported(rows_, type.format, today())); });
  // As a PDF saved says where it went, so does a file of the rows.
  boxdone(QString("報表明細已存成 %1 檔：\n").arg(type.extension) + QDir::toNativeSeparators(path));
  accept();
}

QString printout::askForFile(const QString& kind, const QString& extension) {
  const Preferences& preferences = context().station.preferences();
  const QString used = preferences.text(kSaveFolder);
  // The remembered folder is used only while it still exists; otherwise the station's own folder
  // is offered.
  const QString folder = !used.isEmpty() && QDir(used).exists() ? used : context().station.folder().path();
  QFileDialog dialog(this, "另存檔案", folder, QString("%1 (*.%2)").arg(kind, extension));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(extension);
  const QString title = fileNameOf(report_.title);
  // A blank title falls back to the report's name.
  dialog.selectFile((title.isEmpty() ? report_.name : title) + u'.' + extension);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().value(0);
  // Remembered as soon as a path is chosen, before anything is written, and shared by PDF and
  // exports.
  if (!path.isEmpty()) preferences.set(kSaveFolder, QFileInfo(path).absolutePath());
  return path;
}

}  // namespace qorin
