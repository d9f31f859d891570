/*
 * Holds the rules for transfers that the screens share: who may see or send which rows, what keeps
 * a row from being saved, how memo codes are kept and how templates become numbered transfers.
 * Rights come back as conditions, which callers add to their own queries. The functions that write
 * open their own transaction and commit it last; transferNumbers instead demands that its caller
 * has one open.
 */
#include "bankops/rules/transfers.h"

#include "bankops/rules/payments.h"
#include "schema/schema.h"
#include "shell/rules/routines.h"

namespace qorin::bankops {

Serial transferNumbers(Database& database) {
  database.requireTransaction();
  return {database.from("medias"), "轉帳編號"};
}

// With the payroll right this is an empty condition, which narrows nothing, so it can be joined to
// another with && without asking for the right first.
Condition payrollFilter(const System& osystem) {
  return osystem.sys(kPayrollRight) == Access::None ? !field("摘要").startsWith(kSalaryMemo) : Condition();
}

QString transferAccount(const QString& account) {
  return big5::width(account) <= schema::fieldOf("medias", "轉帳帳號").width ? account : QString();
}

bool hasTransferableAccount(const Row& partner) {
  const QString account = partner.text("帳號");
  // An account that fits comes back unchanged and one that is too long comes back empty, so the
  // comparison fails only for the latter. An empty account equals itself and is left to checkacc.
  return transferAccount(account) == account && checkacc(account);
}

Query unsentTransfers(Database& database) {
  return database.from("medias").where(field("已存入磁片").isBlank());
}

SendingScope sendingScope(const System& osystem) {
  if (osystem.sys(kBankOperationsRight) != Access::None)
    return {kBankOperationsRight, payrollFilter(osystem)};
  // For a user with neither right the two halves contradict each other: the memo would have to be
  // 薪資 and not begin with 薪資. The scope then matches nothing.
  return {kPayrollRight, field("摘要") == kSalaryMemo && payrollFilter(osystem)};
}

// The first fault found is the one answered: a transfer without a memo and with a wrong account
// reports the memo alone. The template's rules come first, so a transfer has to meet them as well
// as its own.
QString transferFault(const Row& transfer) {
  if (const QString fault = transferTemplateFault(transfer); !fault.isEmpty()) return fault;
  if (!checkacc(transfer.text("轉帳帳號"))) return "轉帳帳號錯誤";
  if (transfer.isBlank("交易金額")) return "交易金額不得為零";
  return transfer.number("交易金額").isNegative() ? "交易金額不得為負數" : "";
}

QString transferTemplateFault(const Row& transferTemplate) {
  if (transferTemplate.isBlank("摘要")) return "摘要不可空白";
  return transferTemplate.isBlank("交易別") ? "交易別不可空白" : "";
}

QString kindOfMemo(Database& database, const QString& memo) {
  return database.findOrBlank("c_media", {memo}).text("交易別");
}

void keepMemo(Database& database, const Row& transfer) {
  Transaction transaction(database);
  // A code that exists keeps its stored 交易別, even when this transfer has the other one.
  if (!database.find("c_media", {transfer["摘要"]}))
    database.insert("c_media", {{"轉帳摘要", transfer["摘要"]}, {"交易別", transfer["交易別"]}});
  transaction.commit();
}

Row addMemoCode(Database& database) {
  Transaction transaction(database);
  Row code = database.insert(database.blank("c_media"));
  transaction.commit();
  return code;
}

void deleteMemoCode(Database& database, const Row& asRead) {
  Transaction transaction(database);
  database.remove(asRead);
  transaction.commit();
}

void deleteEmptyMemoCodes(Database& database) {
  Transaction transaction(database);
  database.from("c_media").where(field("轉帳摘要").isBlank()).remove();
  transaction.commit();
}

void generateTransfers(Database& database, const System& osystem, const TemplateChoice& choice) {
  const Condition chosen =
      field("轉帳人類別").isOrAll(choice.partnerKind) && field("摘要").isOrAll(choice.memo);
  Transaction transaction(database);
  // The payroll condition is joined here too, so that choosing all kinds and memos brings in no
  // salaries for a user without the right.
  RowSet templates = database.from("mediaset").where(chosen && payrollFilter(osystem)).all();
  if (choice.amount) {
    for (Row& each : templates) each.set("交易金額", *choice.amount);
  }
  // The transaction opened above has to be running by now, or transferNumbers refuses to give
  // numbers.
  appendNumbered(database, "medias", templates, transferNumbers(database));
  transaction.commit();
}

}  // namespace qorin::bankops
