#include "shell/forms/jobrunner.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>

#include "platform/store/owner.h"
#include "platform/system/shutdown.h"
#include "shell/forms/messages.h"

namespace qorin {
namespace {

// How often the watch looks at the job.
constexpr int kLookMs = 40;
// When the window's thread has not turned for this long, the job stands aside, for this long at most.
constexpr auto kWindowBehind = std::chrono::milliseconds(100);
constexpr auto kLongestWay = std::chrono::milliseconds(50);

using Clock = std::chrono::steady_clock;
std::atomic<Clock::rep> windowTurn{0};

void windowTurned() { windowTurn = Clock::now().time_since_epoch().count(); }

/// The one thread of the jobs, for the program's lifetime: a job finds its memory, its fonts and its
/// caches where the job before it left them. One job at a time.
class JobThread {
 public:
  static JobThread& instance() {
    if (!made) {
      made = new JobThread;
      // Ended with the application at the latest, whose objects the thread may use to its end.
      qAddPostRoutine(end);
    }
    return *made;
  }

  static void end() { delete std::exchange(made, nullptr); }

  std::thread::id id() const { return id_; }

  void post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    next_ = std::move(job);
    ready_.notify_one();
  }

  ~JobThread() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      ready_.notify_one();
    }
    thread_->wait();
  }

 private:
  JobThread() {
    std::promise<std::thread::id> named;
    // A thread of Qt's own: the fonts that a report measures are Qt's per thread, and are let go of well
    // only by a thread that Qt ends itself.
    thread_.reset(QThread::create([this, &named] {
      named.set_value(std::this_thread::get_id());
      serve();
    }));
    thread_->setObjectName("jobs");
    thread_->start();
    id_ = named.get_future().get();
  }

  void serve() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return stopping_ || next_; });
        if (!next_) return;
        job = std::exchange(next_, nullptr);
      }
      job();
    }
  }

  static inline JobThread* made = nullptr;
  std::unique_ptr<QThread> thread_;
  std::thread::id id_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::function<void()> next_;
  bool stopping_ = false;
};

/// One job, from the window's side. Shared with the call that tells its end, which may come after the
/// wait has given up on it.
struct Job {
  explicit Job(JobWatch& watch) : watch(watch) {}
  JobWatch& watch;
  std::optional<StoreOwner> owner;
  std::optional<ShutdownHold> holding;
  std::exception_ptr failure;
  std::mutex mutex;
  std::condition_variable done;
  bool workEnded = false;  // told by the job's thread, under the mutex
  bool finished = false;   // the window's thread has let go of everything
  bool shown = false;
};

struct Waiting {
  QPointer<QObject> context;
  std::function<void()> then;
};

// This thread's alone: only the window's own thread puts itself off.
std::vector<Waiting> waiting;

/// What waited for the job comes after it, each in its turn of the event loop, through the same door.
void releaseWaiting() {
  for (Waiting& each : std::exchange(waiting, {})) {
    if (!each.context) continue;
    QObject* context = each.context;
    QMetaObject::invokeMethod(
        context,
        [context, then = std::move(each.then)]() mutable { whenStoreFree(context, std::move(then)); },
        Qt::QueuedConnection);
  }
}

/// Lets go of the databases, the hold on the system's shutdown and the watch's window, once the job's work
/// has ended, and lets what waited for it come.
void finish(Job& job) {
  if (job.finished) return;
  job.finished = true;
  job.owner.reset();
  job.holding.reset();
  job.watch.ended();
  releaseWaiting();
}

}  // namespace

void runLongJob(const std::function<void()>& work, JobWatch& watch) {
  // A job's own code that asks for a job runs it as part of the one under way.
  if (storeTaken() && mayUseStore()) return work();
  if (storeTaken()) throw std::logic_error("a long job started by the window while another runs");
  JobThread& thread = JobThread::instance();
  const auto job = std::make_shared<Job>(watch);
  job->owner.emplace(thread.id(), &giveWay);
  job->holding.emplace("正在執行作業，請等候作業完成.");
  windowTurned();
  thread.post([&work, job] {
    try {
      work();
    } catch (...) {
      job->failure = std::current_exception();
    }
    {
      const std::lock_guard lock(job->mutex);
      job->workEnded = true;
      job->done.notify_all();
    }
    // Told in whichever event loop the window's thread is in then, a dialog's too.
    QMetaObject::invokeMethod(
        qApp, [job] { finish(*job); }, Qt::QueuedConnection);
  });
  // Whatever happens here, the databases stay the job's until its work has ended.
  const auto waitForTheWork = qScopeGuard([&] {
    std::unique_lock lock(job->mutex);
    job->done.wait(lock, [&] { return job->workEnded; });
    lock.unlock();
    finish(*job);
  });
  // Every turn counts, also those inside a dialog: the job gives way only to a window that has stopped.
  const QMetaObject::Connection turning = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [] { windowTurned(); });
  const auto stopTurning = qScopeGuard([&] { QObject::disconnect(turning); });
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    windowTurned();
    if (!job->finished) job->shown = watch.look() || job->shown;
  });
  look.start(kLookMs);
  while (!job->finished) {
    // Until the window stands, what a person gives waits in the queue, to be done after a job too short
    // to show; from then on the window's modality drops it.
    const QEventLoop::ProcessEventsFlags flags =
        job->shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
  }
  look.stop();
  if (job->failure) std::rethrow_exception(job->failure);
}

void endJobs() { JobThread::end(); }

void giveWay() {
  if (!storeTaken() || QThread::currentThread() == qApp->thread()) return;
  const auto behind = [] {
    return Clock::now() - Clock::time_point(Clock::duration(windowTurn.load())) > kWindowBehind;
  };
  if (!behind()) return;
  for (const auto until = Clock::now() + kLongestWay; behind() && Clock::now() < until;)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void onWindowThread(QObject* context, std::function<void()> then) {
  if (QThread::currentThread() == qApp->thread()) return then();
  QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
}

void whenStoreFree(QObject* context, std::function<void()> then) {
  if (mayUseStore()) return then();
  waiting.push_back({context, std::move(then)});
}

void showFailure(std::exception_ptr failure) {
  const QString message = failureMessage(failure);
  qCritical("%s", qUtf8Printable(message));
  // In a turn of its own, after the job when one runs: the job's window stands modal until then.
  QMetaObject::invokeMethod(
      qApp, [message] { whenStoreFree(qApp, [message] { boxwow(message); }); }, Qt::QueuedConnection);
}

}  // namespace qorin
