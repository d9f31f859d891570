#pragma once

#include "platform/store/row.h"

/// The record form of all media files: every field at its full width in Big5, CR LF after each.
namespace qorin::fixedwidth {

/// Numbers are right-aligned with their point, dates are ROC, flags are T or F.
/// A control character in a field is refused.
QByteArray write(const RowSet& rows);

/// One row a line, into a layout of text fields. A short line leaves its last fields blank and text
/// past the layout is dropped; empty lines and an end-of-file byte are passed over. Bytes that are
/// not Big5 are refused, naming the line and the field; with `skipped`, it is told so instead and only
/// that line is left out. It is also told how many rows come before the line, so that what the reader
/// says of the rows can be told in the file's order. With `Lines::Whole`, a line of another length than
/// the layout is refused or told in the same way. With `lineNumbers`, it is given the line of the file
/// that each row was read from, counted from 1, so that what is said of a row can name its line.
using Skipped = std::function<void(qsizetype rowsBefore, const QString& reason)>;
enum class Lines { MayDiffer, Whole };
RowSet read(const Table& layout, const QByteArray& bytes, const Skipped& skipped = {},
            Lines lines = Lines::MayDiffer, std::vector<int>* lineNumbers = nullptr);

}  // namespace qorin::fixedwidth
