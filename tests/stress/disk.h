#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A disk that breaks. This program defines the C library's calls that change a file or a folder, so
/// those of SQLite, Qt and the standard library all pass through here. Each such call is one step.
namespace qorin::stress {

enum class Fault {
  Kill,       ///< The process dies, part of the way through the step if that is a write.
  FailsOnce,  ///< That step alone fails. A flush that fails loses the last write or new name.
  Fills,      ///< From that step on, whatever needs space fails, the first write part of the way.
  Vanishes,   ///< From that step on everything fails: a pulled stick, a lost network.
};

/// Runs the work on a sound disk and answers how many steps it took. `lastFlushes` is given, by the path of
/// each file and folder flushed, the step of its last flush: where its last change is settled.
int countSteps(const std::function<void()>& work, std::map<std::string, int>* lastFlushes = nullptr);
/// Runs the work with the fault at that step, counted from 0. The disk is sound again afterwards.
void withFault(Fault fault, int step, const std::function<void()>& work);

/// From now on, whatever the work: notes each file written and not flushed since, as a power cut loses it.
void keepUnflushedFiles();
/// Those files, by their names now.
std::vector<std::string> unflushedFiles();

}  // namespace qorin::stress
