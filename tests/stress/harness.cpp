#include "stress/harness.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/rules/startup.h"

namespace qorin::stress {
namespace {

constexpr unsigned kMostSecondsOfAChild = 1'800;

size_t digestOf(Database& database, const std::string& sql) {
  const auto addRow = [](void* digest, int count, char** values, char** names) {
    size_t& sum = *static_cast<size_t*>(digest);
    for (int i = 0; i < count; ++i) {
      // A salted hash differs from one run to the next; that the password is kept as one is what counts.
      const bool isHash =
          values[i] && qstrcmp(names[i], "passwd") == 0 && qstrncmp(values[i], "$argon2id$", 10) == 0;
      for (const char* text : {static_cast<const char*>(names[i]), isHash ? "$argon2id$" : values[i]})
        sum = qHashBits(text, qstrlen(text), sum + 1);
    }
    return 0;
  };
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

Child::Child(const std::function<void()>& work) {
  std::fflush(stdout);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ > 0) return;
  alarm(kMostSecondsOfAChild);
  try {
    work();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

Child::End Child::wait() const {
  int status = 0;
  if (waitpid(pid_, &status, 0) != pid_) return End::Failed;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return End::Killed;
  return status == 0 ? End::Done : End::Failed;
}

std::unique_ptr<Workstation> stationIn(const QString& home) {
  return std::make_unique<Workstation>(
      home + "/program", Drives(home + "/data/qorin/drives"), Preferences(home + "/preferences.ini"), [] {
        return QDateTime({2026, 12, 26}, {14, 5, 9});
      });
}

void start(Workstation& station) {
  Progress unseen;
  prepareData(station, unseen);
}

Contents contentsOf(Database& database) {
  database.verify();
  Contents contents = {{"structure", digestOf(database, "SELECT sql FROM sqlite_master ORDER BY name")}};
  for (const Row& table :
       database.select({M("name")}, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
    const Name name = table.text("name");
    contents[name.utf8()] = digestOf(database, (Sql() << "SELECT * FROM " << name << " ORDER BY rowid").text);
  }
  return contents;
}

}  // namespace qorin::stress
