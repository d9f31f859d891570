#pragma once

#include "platform/store/database.h"

/// Check books (rows of `chkobook`), from which every issued note takes its number.
namespace qorin::notes {

inline const QString kCheck = "支票";
inline const QString kPromissoryNote = "本票";
/// A note number is a series of two characters and seven digits.
inline constexpr int kSeriesLength = 2;

/// The number that the book hands out next, passing over those that its account has issued already;
/// empty when it has none left.
QString nextNumber(Database& database, const Row& book);

/// The books that have a number left and whose account's branch is in the directory, in their order:
/// `起號` (the next number), every field of the book, `分行名稱` and `存款帳號`.
RowSet usableBooks(Database& database);

/// The book of the note's own account whose range holds the note's number.
std::optional<Row> bookOf(Database& database, const Row& note);

/// Advances the book of a new issued note, in the transaction that stores the note. When the note's
/// number has been taken meanwhile, here or on another workstation, the note is given the book's next
/// one; with none left, or without a book, it is refused.
void takeNumber(Database& database, Row& note);

/// Refuses a book, new or edited, whose range meets that of another book of its account.
void requireOwnRange(Database& database, const Row& book);

}  // namespace qorin::notes
