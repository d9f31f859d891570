#pragma once

#include <functional>

/// The steps of a job's files and databases where no disk of the C library's calls can stand in: each
/// write, flush, new name or erasure of a file that the file layer makes, and each write, truncation, flush
/// and erasure of a database's files, counted by a file system for SQLite that stands before the system's.
namespace qorin::stress {

/// Puts that file system before the system's own. Before any database is opened.
void countDatabaseSteps();
/// Runs the work and answers how many steps it took.
int countFileSteps(const std::function<void()>& work);
/// Runs the work, and the action at that step of it, counted from 0.
void atFileStep(int step, const std::function<void()>& action, const std::function<void()>& work);

}  // namespace qorin::stress
