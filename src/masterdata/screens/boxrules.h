#pragma once

#include "shell/forms/form.h"

/// Rules for leaving a box that many screens share: `box(…).onLeave(idNumberRule(row(), "統一編號"))`.
/// The row is kept, so it must be one that lives with the form: row() or vars().
namespace qorin::masterdata {

/// A wrong business number or national ID is emptied and keeps the focus; another length only warns.
Rule idNumberRule(Row& row, Name field);

/// At a branch of the home bank, warns of anything but eleven digits with the right check digit, also
/// of an empty account. The value stays and the focus moves on.
Rule homeAccountWarning(const Row& row, Name branch, Name account);
/// Tests the check digit alone, so an empty account passes. False, after the warning, when it is wrong
/// at a branch of the home bank.
bool checkHomeAccount(const QString& branchCode, const QString& account);

/// A branch code that the directory lacks is emptied and keeps the focus.
Rule knownBranchRule(Form& form, Row& row, Name field);

/// An empty full name takes the short name.
Rule shortNameRule(Row& row, Name shortName, Name fullName);

/// An address of 40 characters, shown whole: wider than boxes of long fields are by themselves.
inline Item addressBox(const QString& label, const Name& field) { return box(label, field).wholeWidth(); }

/// A telephone or fax number, typed without the input method.
inline Item phoneBox(const QString& label, const Name& field) { return box(label, field).inputMethod(false); }

}  // namespace qorin::masterdata
