#pragma once

#include "platform/store/serial.h"
#include "shell/rules/system.h"

namespace qorin::bankops {

inline constexpr int kPayrollRight = 18;

/// The two values of `交易別`.
inline const QString kCredit = "入帳";
inline const QString kDebit = "扣款";
/// A transfer whose memo begins with this pays a salary.
inline const QString kSalaryMemo = "薪資";

/// The next values of `轉帳編號`, for the transaction that appends the transfers. Every stored transfer
/// counts, whoever may see it.
Serial transferNumbers(Database& database);

/// The transfers and templates that this user may meet: no salaries without the payroll right.
Condition payrollFilter(const System& osystem);

/// A partner's account for `轉帳帳號`: empty when it is too long, since a cut one is somebody else's.
QString transferAccount(const QString& account);

/// Whether a row of `ctrl` holds an account that `轉帳帳號` can take: none, or one with a right check digit.
bool hasTransferableAccount(const Row& partner);

/// In number order, whoever may see them.
Query unsentTransfers(Database& database);

/// What a user may put on a transfer diskette, and the right that decides whether they may write it.
struct SendingScope {
  int right;
  Condition transfers;
};
/// Whoever pays salaries sends them too: without any right to bank operations, those and nothing else.
SendingScope sendingScope(const System& osystem);

/// Why a transfer cannot be saved; empty when it can.
QString transferFault(const Row& transfer);
QString transferTemplateFault(const Row& transferTemplate);

/// The `交易別` of a memo code; empty for a memo that is no code.
QString kindOfMemo(Database& database, const QString& memo);
/// Makes the memo of a transfer or a template a code, unless it is one.
void keepMemo(Database& database, const Row& transfer);
/// Appends an empty memo code and answers it as stored.
Row addMemoCode(Database& database);
void deleteMemoCode(Database& database, const Row& asRead);
void deleteEmptyMemoCodes(Database& database);

/// An empty kind or memo takes them all.
struct TemplateChoice {
  QString partnerKind;
  QString memo;
  std::optional<Decimal> amount;  ///< In place of each template's own.
};
/// Appends a transfer for each chosen template that this user may see, all or none.
void generateTransfers(Database& database, const System& osystem, const TemplateChoice& choice);

}  // namespace qorin::bankops
