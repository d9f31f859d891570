/*
 * Sets up a program folder, data and drives under a temporary directory, and gives tests short
 * ways to store, alter and print rows. Results can be checked with outside means: a system
 * converter for CP950 bytes, and command-line programs run through outputOf(), on which python(),
 * pdfText() and picturePdf() rest. Failed conversions and programs are reported through EXPECT
 * macros, which do not stop the test, so these helpers still return what they got.
 */
#include "support/office.h"

#ifdef _WIN32
#include <qt_windows.h>
#else
#include <iconv.h>
#endif

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "app/rules/startup.h"
#include "platform/files/file.h"

namespace qorin::test {
namespace {

// Through the environment, so that the outside programs find the same drives.
Drives drivesIn(const QTemporaryDir& home) {
#ifdef _WIN32
  // There a user's drives are the machine's own: the test keeps folders in their place, which the outside
  // programs do not see.
  return Drives(home.filePath("data/qorin/drives"));
#else
  // Holds for the whole process, so a later Office redirects it to its own folder.
  qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
  return Drives::ofUser();
#endif
}

}  // namespace

// The clock is a callback that reads the member now, so a test moves the time by assigning to it.
Office::Office()
    : station(home.filePath("program"), drivesIn(home), Preferences(home.filePath("preferences.ini")),
              [this] { return now; }) {
  QDir(home.path()).mkpath("program");
  Progress unseen;
  prepareData(station, unseen);
  station.osystem.username = "SUPERVISOR";
  station.osystem.reset(db());
}

Row Office::add(const Name& table, const Assignments& values) {
  Transaction transaction(db());
  Row row = db().insert(table, values);
  transaction.commit();
  return row;
}

// Updates whatever rows meet the condition; matching none is not reported.
void Office::change(const Name& table, const Condition& which, const Assignments& values) {
  Transaction transaction(db());
  db().from(table).where(which).update(values);
  transaction.commit();
}

QStringList Office::stored(const Name& table, const Names& fields) {
  return printedRows(db().from(table).all(), fields);
}

// Shares the folder, drives and clock but has its own preferences file. The clock captures this
// Office, which must therefore outlive the workstation.
std::unique_ptr<Workstation> Office::colleague() {
  auto other = std::make_unique<Workstation>(
      station.folder().path(), station.drives(), Preferences(home.filePath("colleague.ini")),
      [this] { return now; });
  other->open();
  other->osystem = station.osystem;
  return other;
}

QStringList printedRows(const RowSet& rows, const Names& fields) {
  QStringList lines;
  for (const Row& row : rows) {
    QStringList texts;
    for (const Name& name : fields) texts << row.printed(name);
    lines << texts.join(u'|');
  }
  return lines;
}

// Other exceptions pass through to the caller.
QString refusalOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const Refusal& refusal) {
    return refusal.message();
  }
  return {};
}

#ifdef _WIN32
// Windows' own converter, the one that the C library's iconv stands for elsewhere.
QByteArray cp950(const QString& text) {
  const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
  // CP950 needs at most two bytes for a UTF-16 unit.
  QByteArray target(text.size() * 2, '\0');
  BOOL substituted = FALSE;
  const int size = WideCharToMultiByte(
      950, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), target.data(), int(target.size()), nullptr,
      &substituted);
  EXPECT_FALSE(substituted);
  return target.left(size);
}
#else
QByteArray cp950(const QString& text) {
  QByteArray source = text.toUtf8();
  // CP950 is never longer than UTF-8: ASCII stays one byte, a Han character shrinks from three to
  // two.
  QByteArray target(source.size(), '\0');
  char* in = source.data();
  char* out = target.data();
  size_t inLeft = source.size();
  size_t outLeft = target.size();
  iconv_t converter = iconv_open("CP950", "UTF-8");
  // A nonzero result means an error or an inexact conversion. iconv lowers outLeft as it writes:
  // "中A" takes 4 bytes in UTF-8 and 3 in CP950, so the last one is cut off below.
  EXPECT_EQ(iconv(converter, &in, &inLeft, &out, &outLeft), 0U);
  iconv_close(converter);
  return target.chopped(qsizetype(outLeft));
}
#endif

#ifdef _WIN32
// Under Wine the readers are the host's own programs, which know a file by its host path.
QString hostPath(const QString& path) {
  using ToHost = char* (*)(const wchar_t*);
  // Looked up at run time because only Wine exports it; on real Windows it is null and the path is
  // returned unchanged.
  static const auto toHost = reinterpret_cast<ToHost>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  char* host =
      toHost ? toHost(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16())) : nullptr;
  if (!host) return path;
  const QString result = QString::fromUtf8(host);
  // Wine allocates the name on the process heap, so it is freed there once copied.
  HeapFree(GetProcessHeap(), 0, host);
  return result;
}
#endif

#ifdef _WIN32
// Wine starts a host program but cannot wait for it, so the program leaves its output and exit code in
// files, which are awaited.
QString outputOf(const QString& program, const QStringList& arguments) {
  // Closes the quotes around each apostrophe: a'b becomes 'a'\''b'.
  const auto quoted = [](QString text) { return "'" + text.replace("'", R"('\'')") + "'"; };
  const QTemporaryDir exchange;
  const QString script = exchange.filePath("run.sh");
  const QString out = exchange.filePath("out");
  const QString error = exchange.filePath("error");
  const QString done = exchange.filePath("done");
  QStringList words{quoted(program.startsWith(u'/') ? program : "/usr/bin/" + program)};
  for (const QString& argument : arguments) {
    // Only drive paths of existing files are translated; options and script text go through as
    // they are.
    words << quoted(
        Drives::isDrivePath(argument) && QFileInfo::exists(argument) ? hostPath(argument) : argument);
  }
  QFile file(script);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  // The exit code is written last, so once it is there the output is complete.
  file.write((words.join(u' ') + " >" + quoted(hostPath(exchange.path()) + "/out") + " 2>" +
              quoted(hostPath(exchange.path()) + "/error") + "; echo $? >" +
              quoted(hostPath(exchange.path()) + "/done") + "\n")
                 .toUtf8());
  file.close();
  QProcess::startDetached("/bin/sh", {hostPath(script)});
  // The shell creates the file empty before echo fills it, hence the wait for a size and not for
  // existence.
  const QDeadlineTimer patience(120'000);
  while (!QFileInfo(done).size() && !patience.hasExpired()) QThread::msleep(20);
  const bool succeeded = QFileInfo(done).size() && readFile(done).trimmed() == "0";
  EXPECT_TRUE(succeeded) << words.join(u' ').toStdString() << "\n"
                         << (QFileInfo::exists(error) ? readFile(error).toStdString() : "");
  return QFileInfo::exists(out) ? QString::fromUtf8(readFile(out)) : QString();
}
#else
QString outputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // waitForFinished() is also false when the program could not start.
  const bool succeeded = process.waitForFinished(120'000) && process.exitCode() == 0;
  EXPECT_TRUE(succeeded) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}
#endif

// UTF-8 mode makes Python print what outputOf() decodes, whatever the locale.
QString python(const QString& script, const QStringList& arguments) {
  return outputOf("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments).trimmed();
}

QString pdfText(const QString& path) {
  // Line breaks and form feeds are not in the class, so lines and pages stay apart.
  static const QRegularExpression blanks("[ \\x{3000}]+");
  QString text = outputOf("pdftotext", {"-layout", path, "-"}).replace(blanks, " ");
  // Qt names a glyph by its lowest code point, which for many common characters is a radical's.
  constexpr QStringView kRadicals = u"⻑⺠⻄⻤⺟⻘⻩⻝";
  // Paired by position with kRadicals, so both must keep the same length and order.
  constexpr QStringView kCharacters = u"長民西鬼母青黃食";
  for (QChar& character : text) {
    // Compatibility normalization turns a Kangxi radical into its ordinary character, such as
    // U+2F08 into U+4EBA.
    if (character >= u'\u2F00' && character <= u'\u2FDF')
      character = QString(character).normalized(QString::NormalizationForm_KC).at(0);
    if (const qsizetype at = kRadicals.indexOf(character); at >= 0) character = kCharacters[at];
  }
  return text;
}

QString picturePath(const QString& name) {
  const QString folder = qEnvironmentVariable("QORIN_PICTURES");
  if (folder.isEmpty()) return {};
  QDir().mkpath(folder);
  // A slash would name a subfolder, so "a/b" becomes "a-b".
  return QDir(folder).filePath(QString(name).replace(u'/', u'-'));
}

void picturePdf(const QString& path, const QString& name) {
  const QString picture = picturePath("report-" + name);
  // With -singlefile, pdftoppm writes the first page only and adds .png to the name itself.
  if (!picture.isEmpty()) outputOf("pdftoppm", {"-png", "-r", "90", "-singlefile", path, picture});
}

}  // namespace qorin::test
