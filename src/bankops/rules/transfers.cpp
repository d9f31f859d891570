#include "bankops/rules/transfers.h"

#include "platform/values/big5.h"
#include "schema/schema.h"

namespace qorin::bankops {
namespace {

constexpr int kPayrollRight = 18;

}  // namespace

Serial transferNumbers(Database& database) {
  database.requireTransaction();
  return {database.from("medias"), "轉帳編號"};
}

Condition payrollFilter(const System& osystem) {
  return osystem.sys(kPayrollRight) == Access::None ? !field("摘要").startsWith(kSalaryMemo) : Condition();
}

QString transferAccount(const QString& account) {
  return big5::width(account) <= schema::fieldOf("medias", "轉帳帳號").width ? account : QString();
}

}  // namespace qorin::bankops
