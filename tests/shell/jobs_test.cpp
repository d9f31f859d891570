#include <qpa/qwindowsysteminterface.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <semaphore>

#include "platform/store/owner.h"
#include "platform/system/shutdown.h"
#include "shell/forms/browser.h"
#include "shell/forms/frmbar.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

using Jobs = ScreenTest;

/// A job that lasts until it is let go, or a while at most, so that a test does not hang on a window that
/// never lets it go.
class HeldJob {
 public:
  void run() {
    asLongJob([this] { held_.try_acquire_for(std::chrono::seconds(5)); });
  }
  void letGo() { held_.release(); }

 private:
  std::binary_semaphore held_{0};
};

/// Calls `then` on the window's thread once the progress window of the job under way stands.
void onceTheWindowStands(std::function<void()> then) {
  auto* look = new QTimer;
  QObject::connect(look, &QTimer::timeout, [look, then = std::move(then)] {
    const bool stands = std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* each) {
      return each->isVisible() && each->findChild<QProgressBar*>();
    });
    if (!stands || !storeTaken()) return;
    look->deleteLater();
    look->stop();
    then();
  });
  look->start(10);
}

/// Short names, and long ones at the end.
void addGoods(Database& database, int count) {
  Transaction transaction(database);
  for (int number = 1; number <= count; ++number) {
    const QString code = QString::number(number).rightJustified(7, u'0');
    const QString name = number > count - 100 ? "不鏽鋼六角螺絲 M" + code + " 長型特製品" : "螺絲";
    database.insert("pro", {{"貨品編號", code}, {"品名規格", name}});
  }
  transaction.commit();
}

/// The goods, each with a name that is looked up again in the table, as a grid's related field is.
class GoodsList : public Form {
 public:
  explicit GoodsList(Context& context) : Form(context, {.caption = "貨品一覽"}) {
    grid = new Browser(
        *this, database().from("pro"),
        {{"貨品編號"},
         GridColumn(
             "品名",
             [this](const Row& row) {
               ++lookups;
               return Value(database().find("pro", {row.text("貨品編號")})->text("品名規格"));
             },
             40)});
    content({{grid}});
    buttons({cancelButton()});
  }

  Browser* grid;
  int lookups = 0;
};

// A notice that closes itself and a message box that the user answers both close while the job goes on.
TEST_F(Jobs, ADialogThatOpensDuringAJobClosesAndTheJobEnds) {
  HeldJob job;
  bool noticeClosed = false;
  bool boxClosed = false;
  bool stillRunning = false;
  onceTheWindowStands([&] {
    boxwait("存檔成功!", 50);
    noticeClosed = true;
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box) box->button(QMessageBox::Ok)->click();
    });
    boxinfo("提示");
    boxClosed = true;
    stillRunning = storeTaken();
    job.letGo();
  });
  ui.run([&] { job.run(); });
  EXPECT_TRUE(noticeClosed);
  EXPECT_TRUE(boxClosed);
  EXPECT_TRUE(stillRunning);
  EXPECT_FALSE(storeTaken());
  EXPECT_FALSE(ui.hasMessage());
}

// A box that still stands when its job ends outlives the job's window, and the databases are free again.
TEST_F(Jobs, ABoxThatOutlivesItsJobStandsUntilItIsAnswered) {
  HeldJob job;
  bool ended = false;
  onceTheWindowStands([&] {
    job.letGo();
    boxinfo("提示");
  });
  ui.run([&] {
    job.run();
    ended = true;
  });
  EXPECT_FALSE(storeTaken());
  // The job no longer holds the system's shutdown off; the box still does, until it is answered.
  EXPECT_THAT(ShutdownHold::reason().toStdString(), testing::HasSubstr("提示"));
  EXPECT_EQ(ui.ok(), "提示");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(ShutdownHold::isHeld());
}

// A failure on the window's thread in the middle of a job leaves the job the databases and its own result,
// and the window turning; it is told once the job has ended.
TEST_F(Jobs, AReadByATimerDuringAJobLeavesTheJobItsDatabasesAndItsResult) {
  int turnsAfterTheRead = 0;
  bool heldAfterTheRead = true;
  std::atomic<bool> read = false;
  onceTheWindowStands([&] {
    auto* ticks = new QTimer(&window);
    QObject::connect(ticks, &QTimer::timeout, [&, ticks] {
      if (!read) return;
      if (!storeTaken()) return ticks->deleteLater();
      heldAfterTheRead = heldAfterTheRead && !mayUseStore();
      ++turnsAfterTheRead;
    });
    ticks->start(10);
    QTimer::singleShot(0, &window, [&] {
      read = true;
      db().from("pro").count();
    });
  });
  int answer = 0;
  ui.run([&] {
    answer = asLongJob([&] {
      while (!read) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      Transaction transaction(db());
      db().insert("pro", {{"貨品編號", "A1"}});
      transaction.commit();
      return 42;
    });
  });
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(db().find("pro", {"A1"}));
  EXPECT_TRUE(heldAfterTheRead);
  EXPECT_GE(turnsAfterTheRead, 5);
  EXPECT_THAT(ui.ok().toStdString(), testing::HasSubstr("長時間作業使用中"));
  EXPECT_FALSE(ui.hasMessage());
}

// Once the progress window stands, what a person gives the other windows is dropped, not done after the
// job: the close box, Alt+F4, a menu's key and letters.
TEST_F(Jobs, WhatAPersonGivesDuringAJobIsNotDoneAfterIt) {
  open("a5貨品資料");
  ui.click("新增");
  const QString box = ui.focused();
  const QString before = ui.text(box);
  HeldJob job;
  onceTheWindowStands([&] {
    QWindow* main = window.windowHandle();
    QWindowSystemInterface::handleCloseEvent(main);
    const auto press = [main](int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
      QWindowSystemInterface::handleKeyEvent(main, QEvent::KeyPress, key, modifiers, text);
      QWindowSystemInterface::handleKeyEvent(main, QEvent::KeyRelease, key, modifiers, text);
    };
    press(Qt::Key_F4, Qt::AltModifier);
    press(Qt::Key_A, Qt::AltModifier);
    press(Qt::Key_S, {}, "S");
    press(Qt::Key_3, {}, "3");
    QTimer::singleShot(100, [&] { job.letGo(); });
  });
  ui.run([&] { job.run(); });
  EXPECT_EQ(ui.title(), "貨品資料");
  EXPECT_FALSE(station.osystem.username.isEmpty());
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_EQ(ui.focused(), box);
  EXPECT_EQ(ui.text(box), before);
}

// The browsed goods printed to a PDF while the window grows during the print: the grid's slide, put off by
// the measuring job, waits for the painting job that follows at once too, and the PDF is saved.
TEST_F(Jobs, APrintOfTheBrowsedGoodsIsSavedWhileTheWindowGrows) {
  addGoods(db(), 3'000);
  printers.names.clear();
  open("a5貨品資料");
  ui.page("瀏覽");
  for (int row = 0; row < 87; ++row) ui.key(Qt::Key_Down);
  auto* grows = new QTimer(&window);
  QObject::connect(grows, &QTimer::timeout, [this, grows] {
    if (!storeTaken()) return;
    grows->deleteLater();
    grows->stop();
    window.resize(window.width(), window.height() + 200);
  });
  grows->start(1);
  ui.alt('P');
  EXPECT_THAT(ui.ok().toStdString(), testing::HasSubstr("未安裝任何印表機"));
  ui.click("印表機輸出");
  const QString pdf = ui.chooseFile();
  EXPECT_THAT(ui.ok().toStdString(), testing::HasSubstr("報表已存成 PDF 檔"));
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_THAT(pdfText(pdf).toStdString(), testing::HasSubstr("0003000"));
}

class PutOff : public Jobs {
 protected:
  void SetUp() override {
    addGoods(db(), 2'000);
    ui.run([this] {
      window.open("貨品一覽", [this] {
        auto made = std::make_unique<GoodsList>(window.context());
        list = made.get();
        return made;
      });
      list->grid->reload();
    });
  }
  void TearDown() override { ui.closeAll(); }

  /// The width that the looked-up column needs for the longest of these goods' names.
  int widestName(const RowSet& goods) const {
    int widest = 0;
    for (const Row& row : goods)
      widest = std::max(widest, list->grid->fontMetrics().horizontalAdvance(row.text("品名規格")));
    return widest;
  }

  GoodsList* list = nullptr;
};

// A grid's slide, put off by one job, waits for the job that follows at once too, and reads after it.
TEST_F(PutOff, AGridSlidesOnlyOnceNoJobHasTheDatabases) {
  const QString first = list->grid->rows().back().text("貨品編號");
  onceTheWindowStands([&] {
    QScrollBar* bar = list->grid->verticalScrollBar();
    bar->setValue(bar->maximum());
  });
  ui.run([] {
    asLongJob([] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    asLongJob([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
  });
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_GT(list->grid->rows().back().text("貨品編號"), first);
}

// The looked-up cells drawn during a job stay blank and are drawn once it has ended, and the columns are
// fitted to what they then show.
TEST_F(PutOff, ALookedUpCellAndTheColumnsWaitForTheJob) {
  const RowSet far = db().from("pro").where(field("貨品編號") > "0001900").all();
  // Narrower than the long names, so that they leave no spare room to widen their column.
  ui.run([&] { list->grid->setFixedWidth(200); });
  ASSERT_LT(list->grid->columnWidth(1), widestName(far));
  onceTheWindowStands([&] {
    list->grid->setRows(far);
    list->grid->viewport()->repaint();
  });
  ui.run([] { asLongJob([] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }); });
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_TRUE(list->grid->model()->index(0, 1).data().toString().startsWith("不鏽鋼六角螺絲"));
  EXPECT_GE(list->grid->columnWidth(1), widestName(far));
}

// A change of user asked for while a job runs waits for it: the login reads the users.
TEST_F(Jobs, AChangeOfUserWaitsForTheJob) {
  bool loginDuringTheJob = false;
  onceTheWindowStands([&] {
    QMetaObject::invokeMethod(
        &window, [this] { window.logout(); }, Qt::QueuedConnection);
    auto* watch = new QTimer(&window);
    QObject::connect(watch, &QTimer::timeout, [&, watch] {
      if (!storeTaken()) return watch->deleteLater();
      loginDuringTheJob = loginDuringTheJob || ui.title() == "使用者登錄";
    });
    watch->start(5);
  });
  ui.run([] { asLongJob([] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }); });
  EXPECT_FALSE(loginDuringTheJob);
  EXPECT_FALSE(ui.hasMessage());
  EXPECT_TRUE(station.osystem.username.isEmpty());
  ui.key(Qt::Key_Escape);
}

}  // namespace
}  // namespace qorin::test
