#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <string_view>

/// Text as the bank sees it: limited to Big5, measured in Big5 bytes, ordered by Big5 code.
namespace qorin::big5 {

bool has(QChar character);
/// The first character that Big5 lacks, or an empty text.
QString firstMissing(QStringView text);
/// The same, named so that it can be found where no font draws it: its place among the characters
/// of the text and its code, as in 第 2 個字「堃」(U+5803). Empty when there is none.
QString missingNamed(QStringView text);

int width(QStringView text);
/// The longest start of the text that fits the bytes; a character is never split.
QString left(const QString& text, int bytes);
/// Consecutive pieces of the given widths, broken between characters; the last takes what remains.
QStringList pieces(QString text, const QList<int>& widths);

/// Refuses a character that Big5 lacks.
QByteArray encode(QStringView text);
std::optional<QString> decode(QByteArrayView bytes);

int compare(QStringView a, QStringView b);
int compareUtf8(std::string_view a, std::string_view b);

/// Only a to z change: the capitals of some other letters are not in Big5.
QString upper(QString text);
QString fullWidth(QString text);
QString halfWidth(QString text);
/// Nothing but blanks, half-width or full-width.
bool isBlank(QStringView text);
bool hasControl(QStringView text);
bool isDigits(QStringView text);

}  // namespace qorin::big5

namespace qorin {

/// Exactly so many Big5 bytes: cut, or filled with blanks.
QString cfix(const QString& text, int bytes);
/// Without the half-width blanks at its end.
QString rtrim(QString text);

}  // namespace qorin
