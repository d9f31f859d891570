/*
 * Generates, deletes and locks the pay records of a run. Generation loads the run's stored
 * records, goes through the employees, fills and computes a record for each one in service, and
 * writes them all at the end if no amount was refused. Both deletions go through deleteRecords,
 * which takes the transfers along. Leaving a function before the commit gives up its changes.
 */
#include "payroll/rules/payruns.h"

#include "payroll/rules/employees.h"
#include "payroll/rules/pay.h"
#include "payroll/rules/salarytransfer.h"

namespace qorin::payroll {
namespace {

/// The fields that a pay record takes from its employee under the same name.
Names carriedFields(const Slots& slots) {
  Names names = {"勞保費", "健保費"};
  for (const Slot& slot : slots) {
    if (slot.group == SlotGroup::Fixed) names.push_back(slot.code);
  }
  return names;
}

void deleteRecords(Database& database, const Condition& which) {
  Transaction transaction(database);
  const Query records = database.from("salmon").where(which);
  // A transfer is found through the number and employee code of its record, so the transfers have
  // to go before the records do.
  for (const Row& record : records.only({"員工代號", "轉帳編號"}).all())
    ownTransfer(database, record).remove();
  records.remove();
  transaction.commit();
}

}  // namespace

bool generateRun(Database& database, const Generation& generation, const Slots& slots, logerror& errors) {
  const PayRun& run = generation.run;
  const Date day1 = run.month.day1();
  const Names carried = carriedFields(slots);
  // The query below fetches these fields alone, so whatever the loop or isInService reads from an
  // employee has to be listed here.
  Names needed = {"員工代號", "公司編號", "現任部門", "到職日期", "離職日期", "固定稅款"};
  needed.insert(needed.end(), carried.begin(), carried.end());

  Transaction transaction(database);
  const PayRules rules = PayRules::read(database, slots);
  const Row blank(database.table("salmon"),
                  {{"年度", run.month.年度}, {"月份", run.month.月份}, {"發薪序次", run.發薪序次}});
  // The run is loaded for every company even when one is chosen. An employee whose record still
  // stands under another company thus gets that record moved, not a second one.
  EmployeeRecords records(database, blank, run.records());
  database.from("emp")
      .where(field("公司編號").isOrAll(generation.company))
      .only(needed)
      .forEach([&](const Row& employee) {
        // A record that already exists for someone not in service stays as it is.
        if (!isInService(employee, day1)) return;
        Row& record = records.of(employee);
        record.set({{"部門", employee["現任部門"]}, {"公司編號", employee["公司編號"]}});
        if (generation.carryFixedPay) {
          for (const Name& name : carried) record.set(name, employee[name]);
          record.set("固定稅額", employee["固定稅款"]);
        }
        // A refused amount does not end the loop, so that one attempt lists all of them.
        logTooWide(errors, [&] { 薪資計算(record, rules); });
      });
  if (errors.iserror()) return false;
  std::move(records).write();
  transaction.commit();
  return true;
}

void deleteRecord(Database& database, const Row& record) {
  deleteRecords(database, PayRun::of(record).records() && field("員工代號") == record["員工代號"]);
}

void deleteRun(Database& database, const PayRun& run) { deleteRecords(database, run.records()); }

void lockRun(Database& database, const PayRun& run, bool locked) {
  Transaction transaction(database);
  database.from("salmon").where(run.records()).update({{"資料鎖定", locked}});
  transaction.commit();
}

}  // namespace qorin::payroll
