/*
 * Finds users and checks or stores their passwords, with names and passwords both compared in the
 * form that normalised() gives. authenticate() looks the user up, tests the password and passes
 * one still kept in clear to storePassword(), so such entries turn into hashes as their users log
 * in.
 */
#include "shell/rules/users.h"

#include <sodium.h>

#include "platform/values/big5.h"

namespace qorin {
namespace {

// Longer than any password, so that a clear one can never be taken for a hash.
const QString kHashStart = "$argon2id$v=";

QString normalised(const QString& typed) { return big5::upper(rtrim(typed)); }

void startSodium() {
  if (sodium_init() < 0) throw Refusal("無法啟動密碼功能");
}

QString hashed(const QString& password) {
  startSodium();
  const QByteArray bytes = password.toUtf8();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, bytes, bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE)) {
    throw Refusal("記憶體不足，無法設定密碼");
  }
  return hash;
}

}  // namespace

std::optional<Row> findUser(Database& database, const QString& name) {
  const QString wanted = normalised(name);
  if (wanted.isEmpty()) return std::nullopt;
  // Compared row by row, because the stored name has to be normalised too.
  for (const Row& user : database.from("user").all()) {
    if (normalised(user.text("username")) == wanted) return user;
  }
  return std::nullopt;
}

bool isHashed(const QString& passwd) { return passwd.startsWith(kHashStart); }

bool passwordMatches(const Row& user, const QString& typed) {
  const QString stored = user.text("passwd");
  // A blank stored password matches only blank input.
  if (!isHashed(stored)) return normalised(stored) == normalised(typed);
  startSodium();
  const QByteArray bytes = normalised(typed).toUtf8();
  // The stored string carries its own salt and cost settings, so nothing else is needed to verify
  // it.
  return crypto_pwhash_str_verify(stored.toLatin1(), bytes, bytes.size()) == 0;
}

bool authenticate(Database& database, const QString& name, const QString& typed) {
  const auto user = findUser(database, name);
  if (!user || !passwordMatches(*user, typed)) return false;
  // A blank password stays blank, which keeps login by name alone working.
  if (!user->isBlank("passwd") && !isHashed(user->text("passwd"))) storePassword(database, name, typed);
  return true;
}

QString storedPassword(const QString& typed) {
  const QString password = normalised(typed);
  return password.isEmpty() ? QString() : hashed(password);
}

bool storePassword(Database& database, const QString& name, const QString& typed) {
  // Hashed before the transaction begins, as hashing is slow on purpose and would prolong the
  // lock.
  const QString passwd = storedPassword(typed);
  Transaction transaction(database);
  auto user = findUser(database, name);
  if (!user) return false;
  user->set("passwd", passwd);
  database.update(*user);
  transaction.commit();
  return true;
}

}  // namespace qorin
