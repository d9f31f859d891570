/*
 * Times the goods screen as keys drive it: browsing 200,000 rows beside 200, and a preview of
 * 10,000 rows beside one second. The table is filled through addGoods() before the clock starts.
 */
#include "measure.h"
#include "support/driver.h"

namespace qorin::bench {
namespace {

void addGoods(Database& database, int count) {
  populate(database, "pro", count, [](Row& goods, int number) {
    goods.set({{"貨品編號", padded(number)},
               {"品名規格", "不鏽鋼螺絲 M" + QString::number(number)},
               {"單價", number}});
  });
}

/// Opens the goods screen, browses to the end, pages back and moves from row to row.
double browsing(int count) {
  test::Desk desk;
  addGoods(desk.db(), count);
  // Each of the three passes opens the screen itself and ends with Escape, so opening is part of
  // the time.
  return bestSecondsOf(3, [&] {
    desk.open("a5貨品資料");
    desk.ui.page("瀏覽");
    desk.ui.key(Qt::Key_End);
    for (int page = 0; page < 15; ++page) desk.ui.key(Qt::Key_PageUp);
    for (int move = 0; move < 10; ++move) desk.ui.alt('N');
    desk.ui.key(Qt::Key_Escape);
  });
}

void Browse200000RowsAgainst200(benchmark::State& state) { report(state, browsing(200'000), browsing(200)); }
MEASURED(Browse200000RowsAgainst200);

void Preview10000RowsAgainstOneSecond(benchmark::State& state) {
  test::Desk desk;
  addGoods(desk.db(), 10'000);
  desk.open("a5貨品資料");
  const auto preview = [&] {
    desk.ui.alt('P');
    desk.ui.alt('V');
  };
  // The 1 is a fixed second, where the browsing benchmark passes a measured time.
  report(state, secondsOf(preview), 1);
}
MEASURED(Preview10000RowsAgainstOneSecond);

}  // namespace
}  // namespace qorin::bench
