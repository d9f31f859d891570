#pragma once

#include <functional>

#include "support/driver.h"

/// The long jobs of a large book, each started as a user starts it, on its own screen, with the program's
/// main window on view. Shared by the benchmarks and by the Windows program that a probe watches.
namespace qorin::bench {

/// The bench's large office, and the book of a bank's larger customer: 1,500,000 received notes and a bank
/// directory file of 300,000 branches.
enum class BookSize { Office, Book };
const char* nameOf(BookSize size);

/// The book's container, made into the folder unless it is there already, since a fill takes minutes.
QString bookContainer(const QString& folder, BookSize size);

/// Called with each job's name and the key or click that starts it; answers once the program waits for the
/// user again.
using JobTimer = std::function<void(const QString& job, const std::function<void()>& start)>;

/// What runJobs measures around each job itself, alike on every system.
struct Aftermath {
  /// The program's memory in bytes (memoryInUse) once the job has ended, and once its screen has closed.
  qint64 memoryAfterJob = 0;
  qint64 memoryAfterScreen = 0;
  /// The longest pause of the event loop from the moment a report's output dialog went during the job until
  /// the memory has stopped falling after it; -1 when none went.
  qint64 closingPauseMs = -1;
};
/// Called with each job's figures once its screen has closed.
using AftermathOf = std::function<void(const QString& job, const Aftermath& aftermath)>;

/// Puts the book on the desk, with the files that its jobs read, and runs every job in turn. A job that
/// cannot be started is reported on the standard error and skipped.
void runJobs(test::Desk& desk, const QString& container, BookSize size, const JobTimer& time,
             const AftermathOf& after);

/// Every job's name, in the order of runJobs.
QStringList jobNames();

}  // namespace qorin::bench
