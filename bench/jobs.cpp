#include "jobs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <iostream>
#include <optional>

#include "bankops/screens/g1匯款印表.h"
#include "bankops/screens/g1媒體匯款作業.h"
#include "largebook.h"
#include "memory.h"
#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "rows.h"
#include "schema/firstrows.h"
#include "support/pauses.h"

namespace qorin::bench {
namespace {

constexpr int kBookNotes = 1'500'000;
constexpr int kOfficeNotes = 100'000;  // of fillLargeBook
constexpr int kReturnLines = 10'000;
const QString kAccount = "00100000041";  // the book's bank account 01

int branchesOf(BookSize size) { return size == BookSize::Office ? 5'000 : 300'000; }

/// Six characters, as the notes' number holds, beyond the 999,999 that digits alone can tell.
QString noteNumber(int n) {
  return n < 1'000'000 ? padded(n) : QChar(u'A' + (n / 100'000 - 10)) + padded(n % 100'000, 5);
}

void addNotes(Database& database, int first, int last) {
  populate(database, "chki", last - first + 1, [first](Row& note, int n) {
    n += first - 1;
    const Date due = Date::roc(115, 12, 26).plusDays(qint64(n % 1'000) - 900);
    note.set(
        {{"序號", noteNumber(n)},
         {"票據號碼", "AB" + padded(n, 7)},
         {"票據金額", n % 100'000 + 100},
         {"收票日期", due.plusDays(-60)},
         {"票到期日", due},
         {"存款銀行", "01"},
         {"付款行庫", "8810017"},
         {"付票人代號", padded(n % 7'500 + 1)},
         {"發票人帳號", "123"}});
  });
}

void makeBook(const QString& path, BookSize size) {
  test::Office office;
  fillLargeBook(office.db());
  // What the lists select by: the day of each remittance and of each note's receipt.
  office.change("rmts", {}, {{"匯款日期", office.station.today()}, {"手續費", 30}, {"收款人類別", "廠商"}});
  office.change("chki", {}, {{"收票日期", Date::roc(115, 6, 1)}});
  if (size == BookSize::Book) addNotes(office.db(), kOfficeNotes + 1, kBookNotes);
  office.db().copyTo(path);
}

void useBook(test::Desk& desk, const QString& container, BookSize size) {
  desk.station.close();
  eraseFile(desk.station.containerPath("qorin"));
  if (!QFile::copy(container, desk.station.containerPath("qorin")))
    throw std::runtime_error("cannot copy " + container.toStdString());
  desk.station.open();
  desk.change("cfg", {}, {{"手續費", 31}});

  RowSet branches = schema::sampleDirectory();
  for (int number = 0; number < branchesOf(size); ++number) {
    branches.append(
        {{"bank", padded(number / 1'000, 3)},
         {"branch", padded(number % 1'000 * 10, 4)},
         {"shortname", "松濤銀行晨光分行"},
         {"title", "松濤商業銀行晨光分行"},
         {"addr", "台北市中山區晨光路 120 號"},
         {"tel", "02 25550100"}});
  }
  writeFile(desk.station.folder().filePath("bif.txt"), fixedwidth::write(branches));

  // The bank's answers over the newest 10,000 notes of either kind.
  QString statement;
  QString results;
  for (int line = 1; line <= kReturnLines; ++line) {
    // The note of that number holds as many dollars, as fillLargeBook makes it.
    const int number = kOfficeNotes - kReturnLines + line;
    const QString note = padded(number, 7);
    const QString amount = padded(number * 100, 15);
    statement += kAccount + "1151224090000" + padded(line) + "14010DB" + amount + "0000000099000" + "00+" +
                 note + "交換票據\r\n";
    results +=
        "011512010115122201151222AB" + note + kAccount + amount + padded(line).leftJustified(20) + "1\r\n";
  }
  desk.station.drives().write("A:\\usrdk.", test::cp950(statement));
  desk.station.drives().write("A:\\trf9.dat", test::cp950(results));
}

/// The longest pause of the event loop from the moment the report's output dialog hides, while it lives.
class ClosingPause : public QObject {
 public:
  ClosingPause() { qApp->installEventFilter(this); }
  qint64 longest() const { return pause_ ? pause_->longest() : -1; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && !pause_) {
      const auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow() && widget->windowTitle() == "報表輸出") pause_.emplace();
    }
    return false;
  }

 private:
  std::optional<test::LongestPause> pause_;
};

/// The memory once it has stopped falling for a second, as what a closed screen let go may still be on its
/// way back; the event loop turns meanwhile.
qint64 settledMemory() {
  QElapsedTimer waited;
  waited.start();
  QElapsedTimer quiet;
  quiet.start();
  qint64 low = memoryInUse();
  while (quiet.elapsed() < 1'000 && waited.elapsed() < 20'000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
    const qint64 now = memoryInUse();
    if (now < low - (1 << 20)) {
      low = now;
      quiet.restart();
    }
  }
  return memoryInUse();
}

}  // namespace

const char* nameOf(BookSize size) { return size == BookSize::Office ? "office" : "book"; }

QString bookContainer(const QString& folder, BookSize size) {
  const QString path = QDir(folder).filePath(QString(nameOf(size)) + ".dbc");
  if (!QFileInfo::exists(path)) {
    makeFolder(folder);
    makeBook(path + ".new", size);
    QFile::rename(path + ".new", path);
  }
  return path;
}

QStringList jobNames() {
  return {"TickAll",        "TickNone",      "MediaBatch", "NotesReport", "NotesClose",    "NotesPdf",
          "RemittanceList", "RemittancePdf", "Export",     "Backup",      "DirectoryLoad", "Bills",
          "PayRun",         "CodeChange",    "ReturnFile", "Pack",        "Rebuild"};
}

void runJobs(test::Desk& desk, const QString& container, BookSize size, const JobTimer& timer,
             const AftermathOf& after) {
  useBook(desk, container, size);
  test::Driver& ui = desk.ui;
  // QORIN_BENCH_SHOW=1 tells what each job left in front, to see that it did its work.
  const bool show = qEnvironmentVariableIntValue("QORIN_BENCH_SHOW") != 0;
  // The jobs of the section under way, told once its screen has closed.
  std::vector<std::pair<QString, Aftermath>> ran;
  const auto time = [&](const QString& job, const std::function<void()>& start) {
    const ClosingPause closing;
    timer(job, start);
    // Once a report's output dialog went, the closing lasts until what it let go is back.
    const qint64 memory = closing.longest() < 0 ? memoryInUse() : settledMemory();
    ran.push_back({job, {.memoryAfterJob = memory, .closingPauseMs = closing.longest()}});
    if (!show) return;
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    std::cerr << job.toStdString() << " left " << ui.title().toStdString() << ' '
              << (box ? box->text().toStdString() : "") << std::endl;
    if (ui.title().startsWith("錯誤訊息")) {
      const QStringList errors = ui.errors();
      std::cerr << "  " << errors.size() << " errors, first " << errors.value(0).toStdString() << std::endl;
    }
  };
  Context context{desk.station, desk.window, desk.printers};
  // QORIN_BENCH_JOBS=TickAll,Pack runs only the screens of the jobs named.
  const QStringList only = qEnvironmentVariable("QORIN_BENCH_JOBS").split(',', Qt::SkipEmptyParts);
  const auto section = [&](const char* what, const QStringList& jobs, const std::function<void()>& steps) {
    if (!only.isEmpty() && std::ranges::none_of(jobs, [&](const QString& job) { return only.contains(job); }))
      return;
    try {
      steps();
    } catch (const std::exception& fault) {
      std::cerr << what << ": " << fault.what() << std::endl;
    }
    while (ui.hasMessage()) ui.key(Qt::Key_Escape);
    ui.closeAll();
    const qint64 closed = settledMemory();
    for (auto& [job, aftermath] : std::exchange(ran, {})) {
      aftermath.memoryAfterScreen = closed;
      after(job, aftermath);
    }
  };
  const auto leaveErrors = [&] {
    if (ui.title().startsWith("錯誤訊息") || ui.hasMessage()) ui.key(Qt::Key_Escape);
  };

  section("G.1 轉入磁片", {"TickAll", "TickNone", "MediaBatch"}, [&] {
    ui.run([&] { bankops::g1媒體匯款作業(context).exec(); });
    ui.fill("公司編號", "01");
    time("TickAll", [&] { ui.alt('A'); });
    time("TickNone", [&] { ui.alt('Z'); });
    ui.alt('A');
    // Until the drive dialog, or the list of what the batch could not take.
    time("MediaBatch", [&] { ui.alt('Y'); });
  });
  section("B.4 應收票據一覽表", {"NotesReport", "NotesClose", "NotesPdf"}, [&] {
    desk.open("b4應收票據一覽表");
    ui.fill("自", "");
    time("NotesReport", [&] { ui.alt('P'); });
    // The output dialog goes with the rows alone, and then with the pages laid out and printed too.
    time("NotesClose", [&] { ui.click("取消"); });
    ui.alt('P');
    time("NotesPdf", [&] { ui.click("印表機輸出"); });
  });
  section("G.1 匯款印表", {"RemittanceList", "RemittancePdf", "Export"}, [&] {
    ui.run([&] { bankops::g1匯款印表(context).exec(); });
    time("RemittanceList", [&] { ui.alt('D'); });
    time("RemittancePdf", [&] { ui.click("印表機輸出"); });
    if (ui.title() == "報表輸出") ui.click("取消");
    ui.alt('D');
    ui.click("報表明細檔匯出");
    const QString file = desk.home.filePath("export.xls");
    time("Export", [&] { ui.chooseFile(file); });
  });
  section("S.7 備份", {"Backup"}, [&] {
    desk.open("s7系統資料備份");
    ui.fill("備份位置", "C:\\BENCH\\");
    time("Backup", [&] { ui.click("確定"); });
  });
  section("載入最新銀行資料", {"DirectoryLoad"}, [&] {
    desk.open("loadbank");
    ui.yes();
    time("DirectoryLoad", [&] { ui.alt('S'); });
    leaveErrors();
  });
  section("D.2 帳單產生", {"Bills"}, [&] {
    desk.open("d2應收帳單");
    ui.alt('A');
    time("Bills", [&] { ui.click("確定"); });
    leaveErrors();
  });
  section("H.4 薪資發放", {"PayRun"}, [&] {
    desk.open("h4薪資發放");
    ui.alt('A');
    time("PayRun", [&] { ui.alt('Y'); });
    leaveErrors();
  });
  section("S.5 更改交易對象代號", {"CodeChange"}, [&] {
    desk.open("s5更改交易對象代號");
    ui.choose("交易對象類別", "客戶");
    ui.fill("原交易對象代號", padded(7));
    ui.fill("新交易對象代號", "N00007");
    time("CodeChange", [&] { ui.click("確定"); });
  });
  section("G.6 銷帳", {"ReturnFile"}, [&] {
    desk.open("g6銷帳");
    time("ReturnFile", [&] { ui.alt('R'); });
    leaveErrors();
  });
  section("pack", {"Pack"}, [&] {
    desk.open("dbfpack");
    time("Pack", [&] { ui.yes(); });
  });
  section("rebuild", {"Rebuild"}, [&] {
    desk.open("dbfreindex");
    time("Rebuild", [&] { ui.yes(); });
  });
}

}  // namespace qorin::bench
