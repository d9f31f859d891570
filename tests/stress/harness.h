#pragma once

#include <sys/types.h>

#include <map>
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

/// Work in a process of its own. The parent must not have the same databases open when it starts.
class Child {
 public:
  enum class End { Done, Killed, Failed };

  explicit Child(const std::function<void()>& work);
  End wait() const;

 private:
  pid_t pid_;
};

/// A workstation on a copy of an office's home folder, at the office's time; not yet started.
std::unique_ptr<Workstation> stationIn(const QString& home);
/// What the program does before the login.
void start(Workstation& station);

/// A digest of each table's structure and rows, read by SQLite alone, after its integrity check.
using Contents = std::map<std::string, size_t>;
Contents contentsOf(Database& database);

}  // namespace qorin::stress
