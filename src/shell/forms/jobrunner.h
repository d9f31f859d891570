#pragma once

#include <QObject>
#include <functional>

namespace qorin {

/// How the window's thread follows a long job while it waits for it.
class JobWatch {
 public:
  virtual ~JobWatch() = default;
  /// Now and then while the job runs. Answers whether the watch's window stands, modal over the program's
  /// windows: from then on what a person gives them is dropped, and until then it waits in the queue.
  virtual bool look() = 0;
  /// The job has ended.
  virtual void ended() = 0;
};

/// Runs the work as a long job, on the one thread of the jobs, which has the databases to itself until
/// the work has ended, while this thread keeps every window drawn and answering the system. What the
/// work throws is thrown here once it has ended. A job that asks for a job runs it in place.
void runLongJob(const std::function<void()>& work, JobWatch& watch);

/// Ends the thread of the jobs, while the application and its fonts still stand; a later job starts it
/// again.
void endJobs();

/// On the job's thread: stands aside a moment when the window's thread has not turned its event loop for
/// a while, so that what the window waits for and the job keeps taking, such as a heap's lock, comes
/// free. The job calls it in its own loops; the store calls it at each step of a statement.
void giveWay();

/// Runs `then` on the thread of the windows: at once when called there, otherwise in its next turn of the
/// event loop while `context` lives. For a screen that shows how far a job has come.
void onWindowThread(QObject* context, std::function<void()> then);

/// The one door for what the event loop starts by itself and that reads (a grid sliding its window,
/// fitting its columns, a looked-up cell, a queued change of user): runs `then` at once unless a long job
/// has the databases, and otherwise once the job has ended, while `context` lives. Whether they are free
/// is asked again when it is delivered, so that it never runs inside a job that follows at once.
void whenStoreFree(QObject* context, std::function<void()> then);

/// A failure on the window's thread that nothing caught, from an event: written to the log, and shown
/// once no job has the databases. A job under way goes on and keeps its own result.
void showFailure(std::exception_ptr failure);

}  // namespace qorin
