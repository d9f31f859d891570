#pragma once

#include "platform/store/serial.h"
#include "shell/rules/system.h"

namespace qorin::bankops {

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

}  // namespace qorin::bankops
