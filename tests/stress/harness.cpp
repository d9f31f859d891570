/*
 * Runs parts of the tests in child processes that die or lose power at a chosen moment, and
 * digests the data they leave. A Part enters itself by name in a shared map; a Child starts this
 * same program with that name, and there playAsked() finds the part and plays it. Inside it
 * dieAt() or cutAt() counts the work's steps up to the one given, and the parent reads the outcome
 * from the exit status, on Windows also from two inherited events. There momentsOf() must have
 * counted the work before killAt() or momentNamed() is called.
 */
#include "stress/harness.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <filesystem>

#ifdef _WIN32
#include <qt_windows.h>
#endif

#include "app/rules/startup.h"
#include "stress/steps.h"
#ifndef _WIN32
#include "stress/disk.h"
#endif

namespace qorin::stress {
namespace {

constexpr int kMostMsOfAChild = 1'800'000;
#ifndef _WIN32
constexpr int kMsToStart = 300'000;
#endif
constexpr int kTriesToStart = 5;
constexpr char kPartOption[] = "--stress-part=";
#ifdef _WIN32
constexpr char kEventsOption[] = "--stress-events=";
constexpr UINT kKilled = 0xDEAD;

/// In a child, the events by which it tells its parent that the work begins and that it has returned.
HANDLE begun = nullptr;
HANDLE returned = nullptr;
/// In the parent, the steps of the work that momentsOf() last counted; the later moments are milliseconds.
int stepsOfWork = 0;
#endif

/// Names the part and its arguments, which tell the job and the moment of its kill.
std::string failedStart(const Part& part, const QStringList& arguments, const QString& error) {
  return QString("cannot start %1 %2 after %3 tries: %4")
      .arg(part.name(), arguments.join(u' '), QString::number(kTriesToStart), error)
      .toStdString();
}

// Parts register themselves while their files are initialised, in whatever order that happens. A
// static local is made at its first use, so the map is there for the first of them.
std::map<QString, const Part*>& parts() {
  static std::map<QString, const Part*> named;
  return named;
}

size_t digestOf(Database& database, const std::string& sql) {
  const auto addRow = [](void* digest, int count, char** values, char** names) {
    size_t& sum = *static_cast<size_t*>(digest);
    for (int i = 0; i < count; ++i) {
      // A salted hash differs from one run to the next; that the password is kept as one is what counts.
      const bool isHash =
          values[i] && qstrcmp(names[i], "passwd") == 0 && qstrncmp(values[i], "$argon2id$", 10) == 0;
      // Each text is hashed with the sum so far as its seed, so names, values and their order all
      // count. A NULL value has length 0 and counts as an empty text.
      for (const char* text : {static_cast<const char*>(names[i]), isHash ? "$argon2id$" : values[i]})
        sum = qHashBits(text, qstrlen(text), sum + 1);
    }
    return 0;
  };
  // Stays 0 for a table without rows, since addRow runs once for each row.
  size_t digest = 0;
  if (const int code = sqlite3_exec(database.connection().handle(), sql.c_str(), addRow, &digest, nullptr))
    database.connection().fail(code);
  return digest;
}

}  // namespace

bool isLongForm() { return qgetenv("QORIN_STRESS") == "long"; }

unsigned seed() { return qEnvironmentVariable("QORIN_SEED", "1").toUInt(); }

void figure(const QString& text) {
  std::printf("[  FIGURE  ] %s\n", qUtf8Printable(text));
  std::fflush(stdout);
}

Part::Part(QString name, Play play) : name_(std::move(name)), play_(std::move(play)) {
  parts().emplace(name_, this);
}

std::optional<int> Part::playAsked(const QStringList& programArguments) {
  // Comes before the look for a part, so the parent, which counts the steps, and the child, which
  // dies at one, are set up alike.
  countDatabaseSteps();
  QStringList arguments = programArguments.mid(1);
  const auto asked =
      std::ranges::find_if(arguments, [](const QString& word) { return word.startsWith(kPartOption); });
  if (asked == arguments.end()) return std::nullopt;
  const QString name = asked->mid(qstrlen(kPartOption));
  arguments.erase(asked);
#ifdef _WIN32
  // Child puts this argument last, and it is taken off so that the part sees only its own. An
  // inherited handle has the same value in both processes, so its number is enough.
  if (!arguments.isEmpty() && arguments.last().startsWith(kEventsOption)) {
    const QStringList events = arguments.takeLast().mid(qstrlen(kEventsOption)).split(u',');
    begun = reinterpret_cast<HANDLE>(events.value(0).toULongLong());
    returned = reinterpret_cast<HANDLE>(events.value(1).toULongLong());
  }
#endif
  const auto part = parts().find(name);
  try {
    if (part == parts().end()) throw std::runtime_error("no such part: " + name.toStdString());
    part->second->play_(arguments);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(name), failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

namespace {

/// As the power fails, or the task is ended: at once, with nothing more written.
[[noreturn]] void dieNow() {
#ifdef _WIN32
  TerminateProcess(GetCurrentProcess(), kKilled);
#else
  raise(SIGKILL);
#endif
  std::abort();
}

}  // namespace

void cutAt(int step, const QString& told, const std::function<void()>& work) {
#ifdef _WIN32
  SetEvent(begun);
  const auto alsoUnflushed = [] { return std::vector<std::string>(); };
#else
  // Off Windows what the C library's calls leave unflushed is known too, whoever makes them.
  keepUnflushedFiles();
  const auto alsoUnflushed = unflushedFiles;
#endif
  atFileStep(
      step,
      [&] {
        const bool afterTheJob = longJobHasEnded();
        // The draw depends on the run's seed and the step, so the same cut can be repeated: with
        // seed 1, step 3 uses 7922.
        const QByteArray lost =
            QByteArray::number(cutPower(seed() * 7919U + unsigned(step), alsoUnflushed()));
        QFile file(told);
        if (file.open(QIODevice::WriteOnly)) file.write(lost + ' ' + QByteArray::number(afterTheJob));
        // The kill runs no destructor, so what QFile still holds has to be written out here.
        file.close();
        dieNow();
      },
      work);
#ifdef _WIN32
  SetEvent(returned);
#endif
}

Cut cutOf(const QString& told) {
  QFile file(told);
  const QList<QByteArray> words =
      file.open(QIODevice::ReadOnly) ? file.readAll().split(' ') : QList<QByteArray>();
  // A file holding "12 1" means twelve writes lost and a job that had ended. A missing file gives
  // 0 and false.
  return {words.value(0).toInt(), words.value(1) == "1"};
}

#ifdef _WIN32
std::string momentNamed(int moment) {
  if (moment < stepsOfWork) return "step " + std::to_string(moment) + " of " + std::to_string(stepsOfWork);
  return "millisecond " + std::to_string(moment - stepsOfWork) + " of the work, after its " +
         std::to_string(stepsOfWork) + " steps";
}

int momentsOf(const std::function<void()>& work, Steps& steps) {
  QElapsedTimer clock;
  clock.start();
  steps.cuts = stepsOfWork = countFileSteps(work);
  steps.afterTheJob = firstStepAfterALongJob();
  // With 40 steps and 25 milliseconds there are 66 moments: 0 to 39 are steps, 40 to 65 are
  // milliseconds 0 to 25.
  return stepsOfWork + int(clock.elapsed()) + 1;
}

// TerminateProcess, as when the task is ended or the power fails.
void dieAt(int moment, const std::function<void()>& work) {
  SetEvent(begun);
  // A moment past the last step does not come up here: the work runs to its end unless killAt()
  // ends the process from outside.
  atFileStep(moment, dieNow, work);
  SetEvent(returned);
}
#else
std::string momentNamed(int moment) { return "step " + std::to_string(moment) + " of its disk"; }

int momentsOf(const std::function<void()>& work, Steps& steps) {
  // One run feeds both counts: the outer one takes the steps of the disk, the inner one those of
  // files and databases.
  const int moments = countSteps([&] { steps.cuts = countFileSteps(work); }, &steps.lastFlushes);
  steps.afterTheJob = firstStepAfterALongJob();
  return moments;
}

void dieAt(int moment, const std::function<void()>& work) { withFault(Fault::Kill, moment, work); }
#endif

#ifdef _WIN32
// Under Wine, Qt's wait for a process, which runs in the system's thread pool, now and then crashed after
// its QProcess was gone; so here the children are the system's own processes.
struct Child::Process {
  HANDLE handle = nullptr;
  HANDLE begun = nullptr;
  HANDLE returned = nullptr;
};

namespace {

/// As the C library of the child splits its command line.
void appendQuoted(std::wstring& line, const QString& argument) {
  line += line.empty() ? L"\"" : L" \"";
  int slashes = 0;
  for (const QChar character : argument) {
    if (character == u'\\') {
      ++slashes;
      continue;
    }
    // Backslashes are special only before a quote. One followed by a quote within the argument
    // becomes three and the quote; before other characters they stay as they are.
    line.append(character == u'"' ? 2 * slashes + 1 : slashes, L'\\');
    line += wchar_t(character.unicode());
    slashes = 0;
  }
  // The closing quote comes next, so an argument ending in one backslash has to end in two, or
  // that quote would be read as text.
  line.append(2 * slashes, L'\\');
  line += L'"';
}

QString systemError(DWORD code) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString said = text ? QString::fromWCharArray(text).trimmed() : QString();
  LocalFree(text);
  return QString("error %1 %2").arg(code).arg(said);
}

}  // namespace

Child::Child(const Part& part, const QStringList& arguments) : process_(std::make_unique<Process>()) {
  std::fflush(stdout);
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  // Both events start unset and stay set once set, so a look at them after the child has ended
  // still tells what it reached.
  process_->begun = CreateEventW(&inherited, TRUE, FALSE, nullptr);
  process_->returned = CreateEventW(&inherited, TRUE, FALSE, nullptr);
  const QString eventsArgument =
      QString("%1%2,%3").arg(kEventsOption).arg(quintptr(process_->begun)).arg(quintptr(process_->returned));
  std::wstring line;
  for (const QString& argument :
       QStringList{
           QDir::toNativeSeparators(QCoreApplication::applicationFilePath()), kPartOption + part.name()} +
           arguments + QStringList{eventsArgument})
    appendQuoted(line, argument);
  // With this program's output and errors.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION started{};
  // Under Wine a start fails now and then, and the next one succeeds.
  for (int tries = 1;
       !CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
       ++tries) {
    if (tries == kTriesToStart) throw CannotStart(failedStart(part, arguments, systemError(GetLastError())));
    Sleep(100 * tries);
  }
  CloseHandle(started.hThread);
  process_->handle = started.hProcess;
}

Child::~Child() {
  if (!process_) return;
  if (WaitForSingleObject(process_->handle, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_->handle, EXIT_FAILURE);
    // TerminateProcess() returns before the process is gone, and until then its files may still be
    // open.
    WaitForSingleObject(process_->handle, INFINITE);
  }
  CloseHandle(process_->handle);
  CloseHandle(process_->begun);
  CloseHandle(process_->returned);
}

// At a step the child ends itself.
Child::End Child::killAt(int moment) {
  const HANDLE either[] = {process_->begun, process_->handle};
  // With 40 steps counted, moment 52 means 12 milliseconds after `begun`. If the child ends
  // without setting it, or within that time, there is nothing to kill. For a step the number is
  // negative and only wait() remains.
  const int milliseconds = moment - stepsOfWork;
  if (milliseconds >= 0 && WaitForMultipleObjects(2, either, FALSE, kMostMsOfAChild) == WAIT_OBJECT_0 &&
      WaitForSingleObject(process_->handle, milliseconds) == WAIT_TIMEOUT)
    TerminateProcess(process_->handle, kKilled);
  return wait();
}

Child::End Child::wait() {
  DWORD code = EXIT_FAILURE;
  if (WaitForSingleObject(process_->handle, kMostMsOfAChild) != WAIT_OBJECT_0) {
    std::fprintf(stderr, "a child took too long\n");
    return End::Failed;
  }
  GetExitCodeProcess(process_->handle, &code);
  if (code == kKilled)
    return WaitForSingleObject(process_->returned, 0) == WAIT_OBJECT_0 ? End::Done : End::Killed;
  if (code == EXIT_SUCCESS) return End::Done;
  std::fprintf(stderr, "a child ended with %#lx\n", code);
  return End::Failed;
}
#else
struct Child::Process : QProcess {};

// The child dies by itself, at that step of its disk.
Child::End Child::killAt(int) { return wait(); }

Child::Child(const Part& part, const QStringList& arguments) : process_(std::make_unique<Process>()) {
  std::fflush(stdout);
  process_->setProcessChannelMode(QProcess::ForwardedChannels);
  for (int tries = 1;; ++tries) {
    process_->start(
        QCoreApplication::applicationFilePath(), QStringList{kPartOption + part.name()} + arguments);
    if (process_->waitForStarted(kMsToStart)) break;
    if (tries == kTriesToStart) throw CannotStart(failedStart(part, arguments, process_->errorString()));
    QThread::msleep(100 * tries);
  }
}

Child::~Child() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  process_->kill();
  process_->waitForFinished();
}

Child::End Child::wait() {
  // The state is asked first because waitForFinished() also answers false for a process that has
  // already ended, which would pass for a timeout.
  if (process_->state() != QProcess::NotRunning && !process_->waitForFinished(kMostMsOfAChild)) {
    process_->kill();
    process_->waitForFinished();
    std::fprintf(stderr, "a child took too long\n");
    return End::Failed;
  }
  const bool crashed = process_->exitStatus() == QProcess::CrashExit;
  // For a crash the exit code here is the signal's number, so another signal, such as SIGSEGV,
  // counts as a failure.
  if (crashed && process_->exitCode() == SIGKILL) return End::Killed;
  if (!crashed && process_->exitCode() == EXIT_SUCCESS) return End::Done;
  std::fprintf(
      stderr, "a child %s with %#x\n", crashed ? "crashed" : "ended", unsigned(process_->exitCode()));
  return End::Failed;
}
#endif

Child::Child(Child&&) noexcept = default;
Child& Child::operator=(Child&&) noexcept = default;

void copyFolder(const QString& from, const QString& to) {
  // Without this, files that only the old target had would stay. The two folders must differ, as
  // the target is deleted before the copy.
  std::filesystem::remove_all(to.toStdU16String());
  std::filesystem::copy(from.toStdU16String(), to.toStdU16String(), std::filesystem::copy_options::recursive);
}

std::unique_ptr<Workstation> stationIn(const QString& home) {
  return std::make_unique<Workstation>(
      home + "/program", Drives(home + "/data/qorin/drives"), Preferences(home + "/preferences.ini"), [] {
        // The clock stands still, so the times a job takes from it are the same in each run and
        // the contents can be compared.
        return QDateTime({2026, 12, 26}, {14, 5, 9});
      });
}

void start(Workstation& station) {
  Progress unseen;
  prepareData(station, unseen);
}

Contents contentsOf(Database& database) {
  database.verify();
  // Sorted by name, as the rows below are by rowid, because the digest depends on the order in
  // which rows arrive.
  Contents contents = {{"structure", digestOf(database, "SELECT sql FROM sqlite_master ORDER BY name")}};
  for (const Row& table :
       database.select({M("name")}, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
    const Name name = table.text("name");
    contents[name.utf8()] = digestOf(database, (Sql() << "SELECT * FROM " << name << " ORDER BY rowid").text);
  }
  return contents;
}

}  // namespace qorin::stress
