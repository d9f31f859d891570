#pragma once

#include "platform/values/big5.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace qorin {

enum class IdCheck { Valid = 0, BadBusinessNumber = 1, BadNationalId = 2, OtherLength = 3 };

/// Tests a business number (eight characters) or a national ID (ten). A blank one is valid.
IdCheck checkban(const QString& number);
/// Tests the check digit of a home-bank account, and neither its length nor its bank. True when blank.
bool checkacc(const QString& number);
/// Exactly eleven digits, the last of them right.
bool isHomeAccount(const QString& number);

/// The amount in capital numerals, as checks carry it.
QString ntdollar(Decimal amount);

/// ROC year in four digits, month and day; eight blanks for no date.
QString todate(Date date);
/// Zero-filled digits without point or sign; none for a negative or too large value.
[[nodiscard]] std::optional<QString> tonum(Decimal value, int integerDigits, int decimalDigits);
/// Reads such digits back. A blank field is 0; none for anything that is not digits.
[[nodiscard]] std::optional<Decimal> decodenum(const QString& text, int integerDigits, int decimalDigits);
/// None for a text longer than the width.
[[nodiscard]] std::optional<QString> leadzero(const QString& text, int width);

QString shortname(const QString& path);

}  // namespace qorin
