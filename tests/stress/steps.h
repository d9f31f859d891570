#pragma once

#include <functional>
#include <string>
#include <vector>

/// The steps of a job's files and databases: each write, flush, new name or erasure of a file that the file
/// layer makes, and each write, truncation, flush and erasure of a database's files, counted by a file
/// system for SQLite that stands before the system's. While it counts, each file keeps apart what was
/// written to it since its last flush, so that a power cut can take that away again.
namespace qorin::stress {

/// Puts that file system before the system's own. Before any database is opened.
void countDatabaseSteps();
/// Runs the work and answers how many steps it took.
int countFileSteps(const std::function<void()>& work);
/// Runs the work, and the action at that step of it, counted from 0.
void atFileStep(int step, const std::function<void()>& action, const std::function<void()>& work);

/// After countFileSteps(): the first step that came after a long job of the work had ended, or -1.
int firstStepAfterALongJob();
/// At a step of atFileStep(): whether a long job had the databases at an earlier step, and had them no
/// more at this one. By then the user has been told that the job is done.
bool longJobHasEnded();

/// At a step of atFileStep(): what the disk holds as the power fails. Each file loses what was written to
/// it since its last flush, but for a torn part of the last write, which `seed` chooses. Of the files that
/// are no database, those named besides lose it too. Answers how many writes were lost, wholly or in part.
/// The program must end at once afterwards, writing nothing more.
int cutPower(unsigned seed, const std::vector<std::string>& alsoUnflushed = {});

}  // namespace qorin::stress
