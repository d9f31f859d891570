/*
 * Times the work around a pay run: generating it, transferring it, building a year's certificates
 * and opening the pay run screen. The benchmarks share addStaff, which stores employees and pay
 * months that end just before kNextRun, so the generated run follows on from the stored ones. The
 * three batch jobs are compared with writing rows, the screen with itself over 100 records.
 */
#include "measure.h"
#include "payroll/rules/certificates.h"
#include "payroll/rules/payruns.h"
#include "payroll/rules/salarytransfer.h"
#include "support/driver.h"

namespace qorin::bench {
namespace {

using namespace payroll;

constexpr int kStaff = 5'000;
const PayRun kNextRun{{116, 1}};

/// The employees, and so many months of their pay up to the end of the year 115.
void addStaff(Database& database, int count, int months) {
  populate(database, "emp", count, [](Row& employee, int number) {
    employee.set(
        {{"員工代號", padded(number)},
         {"姓名", "王小明"},
         {"身份證字號", "A123456789"},
         {"公司編號", "01"},
         {"戶籍地址", "台北市大安區和平東路二段106號5樓"},
         {"薪資帳號", padded(number, 11)},
         {"basic01", 30'000 + number},
         {"勞保費", 700}});
  });
  populate(database, "salmon", count * months, [=](Row& record, int number) {
    // Months are counted through from year 0. With 5,000 employees and 12 months, record 1 gives
    // 1,380, which is month 1 of 115, and record 60,000 gives 1,391, month 12 of 115. The
    // employees run fastest: record 5,001 is employee 1 again, a month later.
    const int month = 116 * 12 - months + (number - 1) / count;
    record.set(
        {{"年度", month / 12},
         {"月份", month % 12 + 1},
         {"發薪序次", "1"},
         {"員工代號", padded((number - 1) % count + 1)},
         {"公司編號", "01"},
         {"basic01", 30'000},
         {"固定薪資", 30'000},
         {"應領總額", 30'000},
         {"實付薪資", 30'000},
         {"已轉帳", true},
         {"轉帳編號", padded(number)}});
  });
}

void GenerateARunOf5000(benchmark::State& state) {
  test::Office office;
  addStaff(office.db(), kStaff, 12);
  logerror errors;
  const double seconds =
      secondsOf([&] { generateRun(office.db(), {kNextRun}, readSlots(office.db()), errors); });
  report(state, seconds, writingFloor("salmon", kStaff));
}
MEASURED(GenerateARunOf5000);

void TransferARunOf5000(benchmark::State& state) {
  test::Office office;
  addStaff(office.db(), kStaff, 12);
  // One row for each stored pay record, under the transfer numbers that addStaff gives them,
  // 000001 to 060000.
  populate(office.db(), "medias", kStaff * 12, [](Row& transfer, int number) {
    transfer.set("轉帳編號", padded(number));
  });
  logerror errors;
  // The transfer works on the run's own records, so the run is generated first, outside the
  // timing.
  generateRun(office.db(), {kNextRun}, readSlots(office.db()), errors);
  const double seconds =
      secondsOf([&] { transferSalaries(office.db(), {kNextRun}, office.station.today(), errors); });
  report(state, seconds, writingFloor("medias", kStaff) + writingFloor("salmon", kStaff));
}
MEASURED(TransferARunOf5000);

void Certify5000FromAYearOfRuns(benchmark::State& state) {
  test::Office office;
  addStaff(office.db(), kStaff, 12);
  logerror errors;
  // Year 115 is the one that addStaff fills when asked for 12 months, so every employee has a full
  // year of records.
  const double seconds = secondsOf([&] { buildCertificates(office.db(), {115, "01"}, errors); });
  report(state, seconds, writingFloor("salmon", kStaff * 12) + writingFloor("saltax", kStaff));
}
MEASURED(Certify5000FromAYearOfRuns);

double openingPayRuns(int staff, int months) {
  test::Desk desk;
  addStaff(desk.db(), staff, months);
  return bestSecondsOf(5, [&] {
    desk.open("h4薪資發放");
    desk.ui.key(Qt::Key_Escape);
  });
}

void OpenPayRuns180000RecordsAgainst100(benchmark::State& state) {
  // 5,000 employees over 36 months make the 180,000 records, and 100 over one month make the 100.
  report(state, openingPayRuns(kStaff, 36), openingPayRuns(100, 1));
}
MEASURED(OpenPayRuns180000RecordsAgainst100);

}  // namespace
}  // namespace qorin::bench
