#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <mutex>
#include <semaphore>
#include <thread>

#include "platform/store/owner.h"
#include "platform/system/shutdown.h"
#include "shell/forms/browser.h"
#include "shell/forms/form.h"
#include "shell/forms/frmbar.h"
#include "shell/forms/messages.h"
#include "shell/rules/upgrade.h"
#include "support/driver.h"
#include "support/pauses.h"

namespace qorin::test {
namespace {

constexpr qint64 kLongestPauseMs = 250;

using LongJobs = ScreenTest;

Placard* progressWindow() {
  for (QWidget* each : QApplication::topLevelWidgets()) {
    auto* placard = dynamic_cast<Placard*>(each);
    if (placard && placard->isVisible() && placard->findChild<QProgressBar*>()) return placard;
  }
  return nullptr;
}

/// Every value that the progress window's bar shows while it lives, in order.
class BarWatch {
 public:
  BarWatch() {
    QObject::connect(&look_, &QTimer::timeout, [this] {
      Placard* shown = progressWindow();
      if (!shown) return;
      const auto* bar = shown->findChild<QProgressBar*>();
      if (bar->maximum() > 0 && (values.empty() || values.back() != bar->value()))
        values.push_back(bar->value());
    });
    look_.start(5);
  }
  bool neverWentBack() const { return std::ranges::is_sorted(values); }

  std::vector<int> values;

 private:
  QTimer look_;
};

void addGoods(Database& database, int count) {
  Transaction transaction(database);
  RowSet goods(database.table("pro"));
  for (int number = 1; number <= count; ++number) {
    goods.append({{"貨品編號", QString::number(number).rightJustified(7, u'0')},
                  {"品名規格", "不鏽鋼螺絲 M" + QString::number(number)}});
    if (number % 5'000 != 0) continue;
    database.insertAll("pro", goods);
    goods.clear();
  }
  transaction.commit();
}

TEST_F(LongJobs, ARebuildOfManyRowsLeavesTheEventLoopNoLongPause) {
  addGoods(db(), 300'000);
  window.closeScreens();
  const LongestPause pauses;
  // The window as it stands now and then, so that the steps are seen to move.
  std::map<QString, std::set<int>> valuesByStep;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    Placard* shown = progressWindow();
    if (!shown) return;
    const QString step = shown->findChild<QLabel*>()->text();
    std::set<int>& values = valuesByStep[step];
    values.insert(shown->findChild<QProgressBar*>()->value());
    if (const QString path = picturePath("screen-進度-重建中.png"); !path.isEmpty() && values.size() == 3)
      shown->grab().save(path);
  });
  look.start(100);
  const BarWatch bar;
  {
    frmbar progress;
    progress.run([&] { Upgrade(station, "qorin", progress).dbreindex(); });
  }
  EXPECT_LT(pauses.longest(), kLongestPauseMs);
  // One bar over the backup, the structure's copy and the carry, which only goes forward.
  EXPECT_TRUE(bar.neverWentBack()) << testing::PrintToString(bar.values);
  EXPECT_GE(bar.values.size(), 5U);
  EXPECT_EQ(db().from("pro").count(), 300'000);
  // Carrying the one big table takes most of the time, and the bar moves all the while.
  const auto carried = std::ranges::find_if(valuesByStep, [](const auto& step) {
    return step.first.startsWith("轉入") && step.first.endsWith("pro");
  });
  ASSERT_NE(carried, valuesByStep.end());
  EXPECT_GE(carried->second.size(), 3U);
}

// The compacted container comes back into the live file a few pages at a time.
TEST_F(LongJobs, APackOfManyRowsLeavesTheEventLoopNoLongPause) {
  addGoods(db(), 600'000);
  window.closeScreens();
  const LongestPause pauses;
  const BarWatch bar;
  {
    frmbar progress;
    progress.run([&] { dbpack(station, progress); });
  }
  EXPECT_LT(pauses.longest(), kLongestPauseMs);
  // One bar over the tables and the giving back of the free space, which only goes forward.
  EXPECT_TRUE(bar.neverWentBack()) << testing::PrintToString(bar.values);
  EXPECT_GE(bar.values.size(), 5U);
  EXPECT_EQ(db().from("pro").count(), 600'000);
}

TEST_F(LongJobs, TheProgressWindowStandsWholeBeforeTheWorkGoesOn) {
  frmbar progress;
  progress.setMax(3);
  Placard* shown = progressWindow();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->windowHandle()->isExposed());
  EXPECT_GE(shown->height(), shown->sizeHint().height());
  EXPECT_EQ(shown->findChild<QProgressBar*>()->value(), 0);
  progress.grow("重整: QORIN: pro");
  if (const QString path = picturePath("screen-進度-首步.png"); !path.isEmpty()) shown->grab().save(path);
}

TEST_F(LongJobs, TheBarOfAJobThatTellsNoStepsMovesAsTheJobGoesOn) {
  std::vector<QImage> bars;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (Placard* shown = progressWindow())
      bars.push_back(shown->findChild<QProgressBar*>()->grab().toImage());
  });
  look.start(150);
  asLongJob([] { std::this_thread::sleep_for(std::chrono::milliseconds(1'200)); });
  ASSERT_GE(bars.size(), 3u);
  EXPECT_NE(bars[bars.size() - 2], bars.back());
  if (const QString path = picturePath("screen-進度-未知步數.png"); !path.isEmpty()) bars.back().save(path);
}

/// Lets whatever waits be done: the system asks for drawing at its own pace.
void settle() {
  for (const QDeadlineTimer deadline(100); !deadline.hasExpired();)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// How many statements each thread began on a connection while this lives.
class StatementThreads {
 public:
  explicit StatementThreads(Database& database) : handle_(database.connection().handle()) {
    sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, began, this);
  }
  ~StatementThreads() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }

  qsizetype on(std::thread::id thread) {
    const std::lock_guard lock(mutex_);
    return std::ranges::count(threads_, thread);
  }

 private:
  static int began(unsigned, void* self, void*, void*) {
    auto& me = *static_cast<StatementThreads*>(self);
    const std::lock_guard lock(me.mutex_);
    me.threads_.push_back(std::this_thread::get_id());
    return 0;
  }

  sqlite3* handle_;
  std::mutex mutex_;
  std::vector<std::thread::id> threads_;
};

// SQLite allows one user of a connection at a time; while a job has it, what the event loop starts by
// itself (a resize, a queued call, a timer, a scroll) waits for the job, and a read is refused.
TEST_F(LongJobs, WhileAJobHasTheDatabaseTheWindowRunsNoStatement) {
  addGoods(db(), 2'000);
  open("a5貨品資料");
  ui.click("首筆");
  ui.page("瀏覽");
  Browser* grid = nullptr;
  for (auto* each : window.findChildren<Browser*>()) grid = each->isVisible() ? each : grid;
  ASSERT_TRUE(grid);
  settle();
  StatementThreads statements(db());
  const std::thread::id gui = std::this_thread::get_id();
  std::atomic<bool> release = false;
  bool refused = false;
  bool timerRan = false;
  bool endHeld = false;
  QTimer::singleShot(0, grid, [&] {
    endHeld = ShutdownHold::isHeld();
    window.resize(window.size() - QSize(120, 80));
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QMetaObject::invokeMethod(
        grid, [&] { whenStoreFree(grid, [&] { grid->reload(); }); }, Qt::QueuedConnection);
    QTimer::singleShot(0, grid, [&] { timerRan = true; });
    try {
      db().from("pro").count();
    } catch (const StoreTaken&) {
      refused = true;
    }
    // The catalogue too, which the job may be rewriting, and the state of a transaction.
    EXPECT_THROW(db().table("pro"), StoreTaken);
    EXPECT_THROW(db().has("pro"), StoreTaken);
    EXPECT_THROW(db().catalog(), StoreTaken);
    EXPECT_THROW(db().requireTransaction(), StoreTaken);
    QTimer::singleShot(200, [&] { release = true; });
  });
  std::thread::id job;
  std::thread::id nested;
  frmbar progress;
  progress.run([&] {
    job = std::this_thread::get_id();
    asLongJob([&] { nested = std::this_thread::get_id(); });
    while (!release) {
      db().connection().run(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
          "SELECT count(*) FROM n");
    }
  });
  EXPECT_TRUE(refused);
  EXPECT_TRUE(timerRan);
  // The system's shutdown waits for the job, and only for it.
  EXPECT_TRUE(endHeld);
  EXPECT_FALSE(ShutdownHold::isHeld());
  EXPECT_EQ(statements.on(gui), 0);
  EXPECT_GT(statements.on(job), 0);
  EXPECT_EQ(nested, job);
  // What waited runs once the job is over.
  settle();
  EXPECT_GT(statements.on(gui), 0);

  // The reason of a failure inside the job reaches the one who started it.
  try {
    asLongJob([] { throw Refusal("磁碟空間不足"); });
    ADD_FAILURE();
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.message(), "磁碟空間不足");
  }
}

/// Tells the window how far the pack has come, and holds the pack in the middle of its copy back while
/// the window tries the database.
class HeldInTheCopyBack : public Progress {
 public:
  explicit HeldInTheCopyBack(frmbar& window) : window_(window) {}
  void setPhases(const std::vector<double>& weights) override { window_.setPhases(weights); }
  void setWeights(const std::vector<double>& weights) override { window_.setWeights(weights); }
  void grow(const QString& label) override { window_.grow(label); }
  void part(double done) override {
    window_.part(done);
    if (done <= 0.5 || done >= 1 || held.exchange(true)) return;
    tried.acquire();
  }

  std::atomic<bool> held = false;
  std::binary_semaphore tried{0};

 private:
  frmbar& window_;
};

TEST_F(LongJobs, APackThatTheWindowTriesToReadInItsCopyBackRefusesTheReadAndEndsWhole) {
  addGoods(db(), 150'000);
  {
    Transaction transaction(db());
    db().execute("DELETE FROM pro WHERE rowid % 3 = 0");
    transaction.commit();
  }
  window.closeScreens();
  open("a5貨品資料");
  Form* screen = nullptr;
  for (QWidget* each : window.findChildren<QWidget*>()) screen = screen ? screen : dynamic_cast<Form*>(each);
  ASSERT_TRUE(screen);
  StatementThreads statements(db());
  frmbar shown;
  HeldInTheCopyBack progress(shown);
  bool refused = false;
  bool barAtEnd = true;
  QPoint placed;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!progress.held || refused) return;
    try {
      db().find("pro", {"0000001"});
    } catch (const StoreTaken&) {
      refused = true;
    }
    screen->grab();
    if (Placard* placard = progressWindow()) {
      placed = placard->frameGeometry().center();
      const auto* bar = placard->findChild<QProgressBar*>();
      barAtEnd = bar->value() >= bar->maximum();
    }
    progress.tried.release();
  });
  look.start(5);
  shown.run([&] { dbpack(station, progress); });
  EXPECT_TRUE(refused);
  EXPECT_EQ(statements.on(std::this_thread::get_id()), 0);
  // Over the middle of the program's window, as every job's.
  EXPECT_LE((placed - window.frameGeometry().center()).manhattanLength(), 2);
  // The last step, the longest, is under way and not yet done.
  EXPECT_FALSE(barAtEnd);
  EXPECT_EQ(db().from("pro").count(), 100'000);
  db().verify();
  Statement care(db().connection(), "PRAGMA synchronous");
  care.step();
  EXPECT_EQ(care.integer(0), 2) << "FULL";
}

}  // namespace
}  // namespace qorin::test
