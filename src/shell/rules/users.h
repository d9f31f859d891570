#pragma once

#include "platform/store/database.h"

namespace qorin {

/// Ignoring case; none for an empty name.
std::optional<Row> findUser(Database& database, const QString& name);

/// True for a password that is stored as a hash and not, as earlier releases did, in clear.
bool isHashed(const QString& passwd);
/// Passwords are taken in upper case, without trailing blanks.
bool passwordMatches(const Row& user, const QString& typed);
/// The password as `passwd` keeps it: a salted hash of its upper-case form, or empty for none.
QString storedPassword(const QString& typed);
/// Tests the password, and replaces one that is still stored in clear by its hash.
bool authenticate(Database& database, const QString& name, const QString& typed);
/// An empty password lets the user in by name alone. False when there is no such user.
bool storePassword(Database& database, const QString& name, const QString& typed);

}  // namespace qorin
