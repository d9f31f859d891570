/*
 * Selects, checks and generates the rows of `rmts`. generateRemittances ties the parts together:
 * inside one transaction it reads the templates, draws numbers from remittanceNumbers and has
 * appendNumbered insert the rows.
 */
#include "bankops/rules/remittances.h"

#include "bankops/rules/payments.h"

namespace qorin::bankops {

Serial remittanceNumbers(Database& database) {
  database.requireTransaction();
  return {database.from("rmts"), "匯款編號"};
}

Query unsentRemittances(Database& database) {
  return database.from("rmts").where(field("已存入磁片").isBlank());
}

QString remittanceFault(const Row& remittance) {
  // The first fault found is the one returned, so the order of these tests decides which message
  // appears when several fields are wrong.
  if (remittance.isBlank("匯款編號")) return "匯款編號不可空白";
  if (remittance.isBlank("付款行庫")) return "付款行庫不可空白";
  if (remittance.isBlank("匯款金額")) return "匯款金額不得為0";
  for (const char* amount : {"匯款金額", "手續費", "郵電費"}) {
    if (remittance.number(amount).isNegative()) return amount + QString("不得為負數");
  }
  if (remittance.isBlank("收款人帳號")) return "收款人帳號不可空白";
  if (remittance.isBlank("收款人戶名")) return "收款人戶名不可空白";
  return remittanceTemplateFault(remittance);
}

// Only 申請人 is required of a template; its branch, amount and payee may still be blank.
QString remittanceTemplateFault(const Row& remittanceTemplate) {
  return remittanceTemplate.isBlank("申請人") ? "申請人不可空白" : "";
}

void takePayee(Row& remittance, const Row& partner) {
  remittance.set(
      {{"收款人戶名", partner["名稱"]},
       {"付款行庫", partner["行庫代號"]},
       {"收款人帳號", partner["帳號"]},
       {"統一編號", partner["統一編號"]}});
}

std::optional<Row> generateRemittances(Database& database, const QString& payeeKind) {
  // Opened before the numbers are asked for, since remittanceNumbers requires a running
  // transaction.
  Transaction transaction(database);
  const RowSet templates =
      database.from("rmtset").where(field("收款人類別").isOrAll(payeeKind)).orderBy({"收款人代號"}).all();
  auto last = appendNumbered(database, "rmts", templates, remittanceNumbers(database));
  transaction.commit();
  return last;
}

}  // namespace qorin::bankops
