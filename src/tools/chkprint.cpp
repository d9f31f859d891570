// chkprint <parts>,<shift right>,<shift down>,<printer>
//
// Fills in preprinted forms of 8.5 by 10 inches, one for each record of the data file on drive C, as
// the rows of the layout file say. A row's x and y are the millimetres from the top left corner of the
// paper to that of its text; a row at 0, 0 has not been placed and is left out. The layout already is
// the one for the number of parts. Without a printer's name the pages go to C:\chkprint.pdf.

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>

#include "platform/files/dbf.h"
#include "platform/files/drives.h"
#include "platform/report/fonts.h"
#include "platform/values/big5.h"
#include "platform/values/refusal.h"
#include "schema/chkprint.h"

namespace qorin {
namespace {

using namespace schema::chkprint;

const QString kPdfFile = "c:\\chkprint.pdf";
const QString kJobTitle = "支票列印";
constexpr qreal kMmPerInch = 25.4;
constexpr qreal kMmPerPoint = kMmPerInch / 72;
constexpr QSizeF kPaperInches(8.5, 10);
constexpr qreal kRightEdgeMm = kPaperInches.width() * kMmPerInch - 5;
// Text is set at one large size and scaled, so that no printer's resolution changes the layout.
constexpr int kDesignSize = 100;
constexpr qreal kBaseline = 0.88 * kDesignSize;

struct Placement {
  Name dataitem;
  QPointF at;
  QFont font;
  qreal heightMm;
};

struct Job {
  QString printer;
  QPointF shift;
  RowSet records;
  std::vector<Placement> layout;
};

qreal toReal(Decimal number) { return number.toString().toDouble(); }

Placement placementOf(const Row& row) {
  // The substitute is of fixed pitch too, so that the columns of the voucher lines stay in line.
  QFont font(QStringList{row.text("fontname")} + fonts::fixedPitch());
  font.setPixelSize(kDesignSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setBold(row.flag("fontbold"));
  return {row.text("dataitem"),
          {toReal(row.number("x")), toReal(row.number("y"))},
          font,
          toReal(row.number("fontsize")) * kMmPerPoint};
}

/// A check with an item missing is worse than none, so a row that cannot be printed stops the job.
std::vector<Placement> readLayout(const Drives& drives, const Table& data) {
  std::vector<Placement> layout;
  for (const Row& row : dbf::read(drives.resolve(kLayoutFile))) {
    const Placement item = placementOf(row);
    if (item.at.isNull()) continue;
    if (!data.has(item.dataitem)) throw Refusal("列印格式中的資料項目不存在：" + item.dataitem.text());
    if (item.heightMm <= 0) throw Refusal("列印格式中的字體大小錯誤：" + item.dataitem.text());
    layout.push_back(item);
  }
  if (layout.empty()) throw Refusal("列印格式中沒有任何已設定位置的資料項目");
  return layout;
}

Job readJob(const QStringList& arguments, const Drives& drives) {
  const QString argument = arguments.value(0);
  const auto right = Decimal::parse(argument.section(u',', 1, 1));
  const auto down = Decimal::parse(argument.section(u',', 2, 2));
  if (arguments.size() != 1 || !right || !down) throw Refusal("用法：chkprint 聯式,水平位移,垂直位移,印表機");
  Job job{argument.section(u',', 3), {toReal(*right), toReal(*down)}, dbf::read(drives.resolve(kDataFile))};
  if (job.records.isEmpty()) throw Refusal("沒有要列印的票據");
  job.layout = readLayout(drives, job.records.table());
  return job;
}

void paintCrossing(QPainter& painter, QPointF at) {
  painter.setPen(QPen(Qt::black, 0.3));
  painter.drawLine(at + QPointF(0, 12), at + QPointF(12, 0));
  painter.drawLine(at + QPointF(0, 16), at + QPointF(16, 0));
}

/// A text that would run off the paper is narrowed to fit.
void paintText(QPainter& painter, const Placement& item, const QString& text) {
  const QFontMetricsF metrics(item.font);
  qreal width = 0;
  for (QChar character : text) width += metrics.horizontalAdvance(character);
  const qreal scale = item.heightMm / kDesignSize;
  const qreal room = kRightEdgeMm - item.at.x();
  painter.save();
  painter.translate(item.at);
  painter.scale(room > 0 ? std::min(scale, room / width) : scale, scale);
  painter.setFont(item.font);
  // One at a time: beside Latin letters the font would swap in digits that a PDF cannot name.
  for (qreal x = 0; QChar character : text) {
    painter.drawText(QPointF(x, kBaseline), character);
    x += metrics.horizontalAdvance(character);
  }
  painter.restore();
}

void paintRecord(QPainter& painter, const Job& job, const Row& record) {
  for (const Placement& item : job.layout) {
    const QString text = record.printed(item.dataitem);
    if (item.dataitem == "劃線") {
      if (text == kYes) paintCrossing(painter, item.at);
    } else if (!big5::isBlank(text)) {
      paintText(painter, item, text);
    }
  }
}

void printOn(QPagedPaintDevice& device, const Job& job) {
  const Refusal failure("無法列印，請檢查印表機.");
  const QPageSize paper(kPaperInches, QPageSize::Inch, {}, QPageSize::ExactMatch);
  device.setPageLayout({paper, QPageLayout::Portrait, QMarginsF()});
  QPainter painter;
  if (!painter.begin(&device)) throw failure;
  painter.scale(device.logicalDpiX() / kMmPerInch, device.logicalDpiY() / kMmPerInch);
  painter.translate(job.shift);
  for (const Row& record : job.records) {
    if (&record != &job.records.front() && !device.newPage()) throw failure;
    paintRecord(painter, job, record);
  }
  if (!painter.end()) throw failure;
}

void printToPdf(const Job& job, const Drives& drives) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setTitle(kJobTitle);
  printOn(writer, job);
  drives.write(kPdfFile, pdf.data());
}

void printOnPaper(const Job& job) {
  const QPrinterInfo known = QPrinterInfo::printerInfo(job.printer);
  if (known.isNull()) throw Refusal("找不到印表機：" + job.printer);
  QPrinter printer(known, QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(kJobTitle);
  printOn(printer, job);
  if (printer.printerState() == QPrinter::Error) throw Refusal("列印未完成，請檢查印表機.");
}

/// Why the work failed; empty when it did not.
QString failureOf(const std::function<void()>& work) {
  try {
    work();
    return {};
  } catch (const Refusal& refusal) {
    return refusal.message();
  } catch (const std::exception& fault) {
    return "格式檔或資料檔的內容錯誤 (" + QString::fromUtf8(fault.what()) + ")";
  }
}

void show(const QString& failure) {
  std::fprintf(stderr, "%s\n", failure.toUtf8().constData());
  if (QGuiApplication::platformName() == "offscreen") return;  // Nobody could close the box.
  QMessageBox box(QMessageBox::Critical, kJobTitle, failure);
  box.setTextFormat(Qt::PlainText);
  box.addButton("確定", QMessageBox::AcceptRole);
  box.exec();
}

int run(const QStringList& arguments) {
  const Drives drives = Drives::ofUser();
  const QString failure = failureOf([&] {
    const Job job = readJob(arguments, drives);
    job.printer.isEmpty() ? printToPdf(job, drives) : printOnPaper(job);
  });
  // The result goes out first: the caller waits for it, and the message may stay up for long.
  const QString unreported =
      failureOf([&] { drives.write(kResultFile, failure.isEmpty() ? "OK" : kFailure); });
  if (failure.isEmpty() && unreported.isEmpty()) return EXIT_SUCCESS;
  show((failure + u'\n' + unreported).trimmed());
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace qorin

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  qorin::fonts::install();
  return qorin::run(QCoreApplication::arguments().mid(1));
}
