/*
 * Translates between the joined branch code and the two-field key of `bankall1`, and maintains the
 * tables `bankall` and `bankall1`. Lookups split the code with branchKey(), and branchCodeOf()
 * joins the two fields again. The writing functions run in transactions, so a step that touches
 * both tables takes effect as a whole.
 */
#include "masterdata/rules/directory.h"

#include "platform/values/big5.h"

namespace qorin::masterdata {

// The bank part is fitted to three characters so that the branch part begins where branchKey()
// splits. A blank branch leaves the bank code alone: bank 004 gives 004.
QString branchCodeOf(const Row& branch) {
  return rtrim(cfix(branch.text("銀行代號"), kBankCodeLength) + branch.text("分行代號"));
}

// Fewer than three characters can only be the start of a bank code. From three on the bank must
// match exactly: 0041 finds the branches of bank 004 that begin with 1.
Condition branchCodeStartsWith(const QString& text) {
  if (text.size() < kBankCodeLength) return field("銀行代號").startsWith(text);
  return field("銀行代號") == bankCodeOf(text) && field("分行代號").startsWith(text.mid(kBankCodeLength));
}

std::optional<Row> findBranch(Database& database, const QString& branchCode) {
  return database.find("bankall1", branchKey(branchCode));
}

QString branchName(Database& database, const QString& branchCode) {
  return database.findOrBlank("bankall1", branchKey(branchCode)).text("分行名稱");
}

RowSet withBranchNames(Database& database, const RowSet& rows, const Name& codeField, const Name& nameField) {
  Related branches(database, "bankall1");
  return rows.extended({database.table("bankall1").field("分行名稱").named(nameField)}, [&](Row& row) {
    row.set(nameField, branches(branchKey(row.text(codeField)))["分行名稱"]);
  });
}

void storeBank(Database& database, const QString& bankCode, const QString& name, const QString& title) {
  Transaction transaction(database);
  const Assignments values = {{"銀行代號", bankCode}, {"銀行名稱", name}, {"全銜", title}};
  // An update that touches no row means that the bank is new.
  if (database.from("bankall").where(field("銀行代號") == bankCode).update(values) == 0)
    database.insert("bankall", values);
  transaction.commit();
}

void addToDirectory(Database& database, const QString& branchCode) {
  Transaction transaction(database);
  const Values key = branchKey(branchCode);
  const auto bank = database.find("bankall", {key[0]});
  // An unknown bank is added alone, even if the code names a branch; a second call with the same
  // code then adds the branch.
  if (!bank) {
    database.insert("bankall", {{"銀行代號", key[0]}});
  } else if (!key[1].isBlank() && !findBranch(database, branchCode)) {
    database.insert(
        "bankall1", {{"銀行代號", key[0]}, {"分行代號", key[1]}, {"分行名稱", (*bank)["銀行名稱"]}});
  }
  transaction.commit();
}

void requireUnusedBranch(Database& database, const Row& branch) {
  if (database.from("chki").where(field("付款行庫") == branchCodeOf(branch)).exists())
    throw Refusal("本分行資料使用中不可刪除");
}

void deleteBranch(Database& database, const Row& branch) {
  Transaction transaction(database);
  requireUnusedBranch(database, branch);
  database.remove(branch);
  const Condition sameBank = field("銀行代號") == branch["銀行代號"];
  // The branch is already gone here, so a row found belongs to another branch and keeps the bank.
  if (!database.from("bankall1").where(sameBank).exists()) database.from("bankall").where(sameBank).remove();
  transaction.commit();
}

}  // namespace qorin::masterdata
