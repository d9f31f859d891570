/*
 * Works out the totals of a pay record from its slots, its overtime and bonus, and two settings.
 * PayRules is read once and then serves any number of records; 薪資計算 sums the slots, derives the
 * tax and net pay, and stores everything through setComputed. An amount too wide for its field
 * comes out as TooWide, which a single computation passes on and logTooWide turns into a line of
 * an error list.
 */
#include "payroll/rules/pay.h"

#include "shell/rules/system.h"

namespace qorin::payroll {
namespace {

struct SlotSums {
  Decimal fixed;
  Decimal additions;
  Decimal deductions;
  Decimal taxableNonFixed;
  std::optional<Decimal> exemptPay;  ///< None while no slot of pay is exempt.
};

// A taxable addition of 1000, an exempt one of 300 and a deduction of 200 that is not exempt give
// additions of 1300, exempt pay of 300 and taxable non-fixed pay of 1000 - 200 = 800.
SlotSums sumSlots(const Row& record, const Slots& slots) {
  SlotSums sums;
  for (const Slot& slot : slots) {
    const Decimal amount = record.number(slot.code);
    if (slot.group == SlotGroup::Deduction) {
      sums.deductions += amount;
      if (!slot.exempt) sums.taxableNonFixed -= amount;
      continue;
    }
    (slot.group == SlotGroup::Fixed ? sums.fixed : sums.additions) += amount;
    if (slot.exempt) {
      // Even an amount of 0 turns None into a number, which tells an exempt slot that holds
      // nothing from having no exempt slot.
      sums.exemptPay = sums.exemptPay.value_or(0) + amount;
    } else if (slot.group == SlotGroup::Addition) {
      sums.taxableNonFixed += amount;
    }
  }
  return sums;
}

}  // namespace

PayRules PayRules::read(Database& database) { return read(database, readSlots(database)); }

PayRules PayRules::read(Database& database, Slots slots) {
  const Row settings = cfg(database);
  return {std::move(slots), settings.flag("加班費免稅"), settings.number("非固定薪資稅率")};
}

TooWide::TooWide(const QString& employee, const Name& field, Decimal amount)
    : Refusal("員工 " + employee + " 的「" + field.text() + "」" + amount.grouped() + " 超過欄位位數") {}

// Other exceptions than TooWide pass through to the caller.
void logTooWide(logerror& errors, const std::function<void()>& computation) {
  try {
    computation();
  } catch (const TooWide& refusal) {
    errors.log(refusal.message());
  }
}

void setComputed(Row& row, const QString& employee, const Assignments& amounts) {
  // A loop of its own before the set: were each amount set as it is checked, a later refusal would
  // leave the row half changed.
  for (const auto& [name, amount] : amounts) {
    if (!row.table().field(name).holds(amount.number())) throw TooWide(employee, name, amount.number());
  }
  row.set(amounts);
}

void 薪資計算(Row& record, const PayRules& rules) {
  const SlotSums sums = sumSlots(record, rules.slots);
  const Decimal overtime = record.number("加班費");
  const Decimal exemptOvertime = rules.加班費免稅 ? overtime : 0;
  const Decimal bonus = record.number("全勤獎金");

  // With neither an exempt slot nor exempt overtime, the record keeps the exempt pay it already
  // holds.
  Decimal exempt = record.number("免稅薪資");
  if (sums.exemptPay || rules.加班費免稅) exempt = sums.exemptPay.value_or(0) + exemptOvertime;

  Decimal nonFixed = record.number("非固定薪資");
  Decimal nonFixedTax = record.number("非固定稅額");
  if (!rules.非固定薪資稅率.isZero()) {
    nonFixed = sums.taxableNonFixed + bonus + overtime - exemptOvertime;
    // The fraction is cut off: 1234 at a rate of 0.05 is 61.7 and gives 61. Below zero it goes the
    // same way, so -61.7 gives -61.
    nonFixedTax = (nonFixed * rules.非固定薪資稅率).rounded(0, Rounding::TowardZero);
  }

  // Exempt amounts are part of the gross like any other; the exemption matters to the taxable
  // amounts alone.
  const Decimal gross = sums.fixed + sums.additions + bonus + overtime;
  const Decimal tax = record.number("固定稅額") + nonFixedTax;
  const Decimal deducted = sums.deductions + record.number("勞保費") + record.number("健保費") + tax;
  setComputed(
      record, record.text("員工代號"),
      {{"固定薪資", sums.fixed},
       {"免稅薪資", exempt},
       {"非固定薪資", nonFixed},
       {"非固定稅額", nonFixedTax},
       {"應領總額", gross},
       {"所得稅", tax},
       {"扣款總額", deducted},
       {"實付薪資", gross - deducted}});
}

}  // namespace qorin::payroll
