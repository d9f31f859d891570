#pragma once

#include "platform/store/database.h"

/// Trading partners, the rows of `ctrl`, and their kinds. A partner of a built-in kind is written
/// together with its master row, all or nothing.
namespace qorin::masterdata {

std::optional<Row> findPartner(Database& database, const QString& kind, const QString& code);
/// Refuses an empty kind.
void requireKind(const QString& kind);

/// Each takes a row of `ctrl` and answers it as stored.
Row addPartner(Database& database, const Row& partner);
/// Writes only name, ID, branch and account into the master row, and needs a name.
Row quickAddPartner(Database& database, const Row& partner);
/// A new code reaches the master row, and no other table.
Row updatePartner(Database& database, const Row& asRead, const Row& edited);
void deletePartner(Database& database, const Row& asRead);

/// Replaces the code in every table that names the partner.
void changePartnerCode(Database& database, const QString& kind, const QString& oldCode,
                       const QString& newCode);

void addKind(Database& database, const QString& kind);
/// Refuses a built-in kind.
void requireRemovableKind(Database& database, const QString& kind);
/// With its partners. Notes and payments that name them stay.
void removeKind(Database& database, const QString& kind);

}  // namespace qorin::masterdata
