#include "payroll/rules/salarytransfer.h"

#include "bankops/rules/transfers.h"
#include "masterdata/rules/masters.h"
#include "schema/schema.h"

namespace qorin::payroll {
namespace {

/// The chosen pay records by employee code, each with the employee's name, ID and account. These are
/// blank for an employee who is no longer on file.
RowSet payees(Database& database, const SalaryTransfer& request) {
  const Fields fields =
      database.table("salmon").only({"員工代號", "實付薪資", "已轉帳", "轉帳編號"}) +
      database.table("emp").only({"姓名", "身份證字號", "付款行庫", "薪資帳號"});
  Values arguments = request.run.key();
  arguments.insert(arguments.end(), {request.company, request.department});
  return database.select(
      fields,
      "SELECT s.員工代號, 實付薪資, 已轉帳, 轉帳編號, ifnull(姓名, ''), ifnull(身份證字號, ''),"
      " ifnull(付款行庫, ''), ifnull(薪資帳號, ''), s.rowid"
      " FROM salmon s LEFT JOIN emp e ON e.員工代號 = s.員工代號"
      " WHERE 年度 = ? AND 月份 = ? AND 發薪序次 = ? AND ? IN ('', s.公司編號) AND ? IN ('', 部門)"
      " GROUP BY s.員工代號 ORDER BY s.員工代號",
      arguments);
}

QString nameOf(const Row& payee) { return "員工 " + payee.text("員工代號") + u' ' + payee.text("姓名"); }

bool isPayable(const Row& payee) { return payee.number("實付薪資") > 0 && !payee.isBlank("薪資帳號"); }

/// The same account number at the home bank would be somebody else's.
bool banksAtHome(const Row& payee, logerror& errors) {
  if (payee.isBlank("付款行庫") || schema::isHomeBranch(payee.text("付款行庫"))) return true;
  errors.log(nameOf(payee) + " 的薪資帳戶不在岱沐商銀，未轉帳");
  return false;
}

Assignments transferValues(const Row& payee, Date today) {
  return {
      {"轉帳日期", today},
      {"轉帳人類別", masterdata::employees().kind},
      {"轉帳人代號", payee["員工代號"]},
      {"統一編號", payee["身份證字號"]},
      {"轉帳帳號", payee["薪資帳號"]},
      {"交易金額", payee["實付薪資"]},
      {"轉帳戶名", payee["姓名"]},
      {"行庫代號", ""},
      {"扣款帳號", ""},
      {"摘要", bankops::kSalaryMemo},
      {"交易別", bankops::kCredit}};
}

void overwrite(Database& database, const Row& payee, Date today, logerror& errors) {
  const Query unsent = ownTransfer(database, payee).where(field("已存入磁片").isBlank());
  if (!unsent.exists()) return;
  if (isPayable(payee) && banksAtHome(payee, errors)) {
    unsent.update(transferValues(payee, today));
  } else {
    // Left as it is, it would pay the old amount unnoticed.
    errors.log(nameOf(payee) + " 的轉帳 " + payee.text("轉帳編號") + " 未更新，請勿送出");
  }
}

void handOver(Database& database, const RowSet& payees, Date today) {
  Serial numbers = bankops::transferNumbers(database);
  RowSet transfers(database.table("medias"));
  for (const Row& payee : payees)
    transfers.append(transferValues(payee, today)).set("轉帳編號", numbers.next());
  // A record that still holds one of these numbers lost its transfer; it must not claim the new one,
  // which may well pay the same employee.
  database.from("salmon")
      .where(field("轉帳編號").between(transfers.front()["轉帳編號"], transfers.back()["轉帳編號"]))
      .update({{"轉帳編號", ""}});
  database.insertAll("medias", transfers);
  for (int i = 0; i < payees.size(); ++i)
    database.execute("UPDATE salmon SET 已轉帳 = 1, 轉帳編號 = ? WHERE rowid = ?",
                     {transfers[i]["轉帳編號"], payees[i].id()});
}

}  // namespace

void transferSalaries(Database& database, const SalaryTransfer& request, Date today, logerror& errors) {
  Transaction transaction(database);
  const RowSet chosen = payees(database, request);
  RowSet due(chosen.table());
  for (const Row& payee : chosen) {
    if (payee.flag("已轉帳")) {
      if (request.overwritedata) overwrite(database, payee, today, errors);
    } else if (isPayable(payee) && banksAtHome(payee, errors)) {
      due.append(payee);
    }
  }
  if (!due.isEmpty()) handOver(database, due, today);
  transaction.commit();
}

Query ownTransfer(Database& database, const Row& record) {
  if (record.isBlank("轉帳編號")) return database.from("medias").where(Condition::never());
  return database.from("medias").where(keyIs(
      {"轉帳編號", "轉帳人類別", "轉帳人代號", "摘要"},
      {record["轉帳編號"], masterdata::employees().kind, record["員工代號"], bankops::kSalaryMemo}));
}

}  // namespace qorin::payroll
