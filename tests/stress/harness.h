#pragma once

#include <map>
#include <memory>
#include <random>

#include "support/office.h"

/// QORIN_STRESS=long asks for the long form, and QORIN_SEED for another seed than 1.
namespace qorin::stress {

bool isLongForm();
inline int sized(int shortForm, int longForm) { return isLongForm() ? longForm : shortForm; }
unsigned seed();
/// Prints a line of the run's summary.
void figure(const QString& text);

/// The same numbers for the same seed and stream, with every standard library.
class Random {
 public:
  explicit Random(unsigned stream = 0) : engine_(seed() * 1'000'003U + stream) {}
  int below(qsizetype limit) { return int(engine_() % limit); }
  bool oneIn(int times) { return below(times) == 0; }
  template <typename List>
  auto among(const List& list) {
    return list[below(std::ssize(list))];
  }

 private:
  std::mt19937 engine_;
};

/// What a child process does: this program, started again with --stress-part=NAME and the part's
/// arguments. Each part is defined once, at namespace scope, and is the same on every system.
class Part {
 public:
  using Play = std::function<void(const QStringList& arguments)>;
  Part(QString name, Play play);
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  const QString& name() const { return name_; }
  /// Plays the part that the program's arguments name, if they name one, and answers its exit code.
  static std::optional<int> playAsked(const QStringList& programArguments);

 private:
  QString name_;
  Play play_;
};

/// What momentsOf() found besides.
struct Steps {
  /// At which the power may fail: those of its files and databases, on every system.
  int cuts = 0;
  /// Of those, the first after a long job of the work had ended; -1 when there is none.
  int afterTheJob = -1;
  /// Off Windows, by the path of each file and folder flushed, the step of its disk that flushes it last.
  std::map<std::string, int> lastFlushes;
};

/// Moments of some work at which a kill may land: on Linux the steps of its disk; on Windows the steps of
/// its files and databases, and after them the milliseconds of the work.
int momentsOf(const std::function<void()>& work, Steps& steps);
/// In a child: does the work, and dies at that moment of it. At a step it dies by itself; at a millisecond
/// the parent's killAt() ends it, counting from when the child says that the work begins.
void dieAt(int moment, const std::function<void()>& work);

/// Names a moment that momentsOf() last counted: a step, or on Windows a millisecond of the work.
std::string momentNamed(int moment);

/// What a power cut did.
struct Cut {
  int lostWrites = 0;
  /// It came after a long job of the work had ended.
  bool afterTheJob = false;
};

/// In a child: does the work, and at that step of it the power fails. What had not reached the disk is
/// lost, the child ends, and the file `told` tells what cutOf() reads.
void cutAt(int step, const QString& told, const std::function<void()>& work);
/// In the parent, from that file.
Cut cutOf(const QString& told);

/// A process that the system did not start, after a few tries.
struct CannotStart : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A part played in a process of its own. The parent must not have the same databases open when it starts.
class Child {
 public:
  enum class End { Done, Killed, Failed };

  Child(const Part& part, const QStringList& arguments);
  ~Child();
  Child(Child&&) noexcept;
  Child& operator=(Child&&) noexcept;

  /// Killed only when the kill came before the child's work had returned; after that it counts as done.
  End wait();
  /// Kills it at that moment, as momentsOf() last counted them, of the work that it gives to dieAt(),
  /// unless it ends first.
  End killAt(int moment);

 private:
  struct Process;
  std::unique_ptr<Process> process_;
};

/// Replaces the second folder with a copy of the first.
void copyFolder(const QString& from, const QString& to);
/// A workstation on a copy of an office's home folder, at the office's time; not yet started.
std::unique_ptr<Workstation> stationIn(const QString& home);
/// What the program does before the login.
void start(Workstation& station);

/// A digest of each table's structure and rows, read by SQLite alone, after its integrity check.
using Contents = std::map<std::string, size_t>;
Contents contentsOf(Database& database);

}  // namespace qorin::stress
