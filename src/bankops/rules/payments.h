#pragma once

#include "platform/store/database.h"
#include "platform/store/serial.h"

/// What remittances and transfers have in common.
namespace qorin::bankops {

inline constexpr int kBankOperationsRight = 15;

/// The text of a field in full-width characters, together with the blanks that fill the field.
QString fullWidthField(const Row& row, const Name& field);

/// The partners of a kind whose name begins as the typed one, whatever its width, in name order.
Query partnersNamed(Database& database, const QString& kind, const QString& typedName);

/// Appends a row for each template, under the next numbers, in the caller's transaction. Answers the
/// last of them.
std::optional<Row> appendNumbered(
    Database& database, const Name& table, const RowSet& templates, Serial numbers);

/// Deletes those of the rows whose number lies in the range, sent or not, all or none.
void deleteNumbered(Database& database, const Query& rows, const QString& startno, const QString& endno);

}  // namespace qorin::bankops
