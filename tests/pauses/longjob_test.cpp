#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

#include "shell/forms/form.h"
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
  {
    frmbar progress;
    Upgrade(station, "qorin", progress).dbreindex();
  }
  EXPECT_LT(pauses.longest(), kLongestPauseMs);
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
  {
    frmbar progress;
    dbpack(station, progress);
  }
  EXPECT_LT(pauses.longest(), kLongestPauseMs);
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

/// Lets the drawing that waits be done: the system asks for it at its own pace.
void settle() {
  for (const QDeadlineTimer deadline(100); !deadline.hasExpired();)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// Counts the drawing of a widget and of what it holds.
class Paints : public QObject {
 public:
  explicit Paints(QWidget& widget) : widget_(widget) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* painted = qobject_cast<QWidget*>(receiver);
    counted +=
        event->type() == QEvent::Paint && painted && (painted == &widget_ || widget_.isAncestorOf(painted));
    return false;
  }
  int counted = 0;

 private:
  QWidget& widget_;
};

// A screen draws from the database, which nothing may use while SQLite is inside a statement, and its
// timers would act in the middle of the job.
TEST_F(LongJobs, InsideOneLongStatementTheWindowAnswersAndTheScreensWait) {
  open("工作日曆");
  Form* screen = nullptr;
  for (QWidget* each : window.findChildren<QWidget*>()) screen = screen ? screen : dynamic_cast<Form*>(each);
  ASSERT_TRUE(screen && screen->isVisible());
  settle();
  Paints paints(*screen);
  QTimer screensTimer(screen);
  int ticks = 0;
  QObject::connect(&screensTimer, &QTimer::timeout, [&] { ++ticks; });
  const LongestPause pauses;
  {
    const LongJob job;
    screensTimer.start(1);
    screen->update();
    db().connection().run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000000) "
        "SELECT count(*) FROM n");
    EXPECT_EQ(paints.counted, 0);
    EXPECT_EQ(ticks, 0);
  }
  EXPECT_LT(pauses.longest(), kLongestPauseMs);
  settle();
  EXPECT_GT(paints.counted, 0);
  EXPECT_GT(ticks, 0);
}

}  // namespace
}  // namespace qorin::test
