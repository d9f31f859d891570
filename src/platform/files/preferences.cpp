/*
 * Opens a QSettings for one read or write and destroys it at once, which also writes a changed
 * value out. An empty file name selects the user's own store, any other name an INI file.
 */
#include "platform/files/preferences.h"

#include <QSettings>

namespace qorin {
namespace {

std::unique_ptr<QSettings> settingsIn(const QString& file) {
  if (file.isEmpty()) return std::make_unique<QSettings>(QSettings::UserScope, "qorin", "qorin");
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

}  // namespace

Preferences Preferences::ofUser() { return Preferences({}); }

Preferences::Preferences(QString file) : file_(std::move(file)) {}

QString Preferences::text(const QString& key) const { return settingsIn(file_)->value(key).toString(); }

void Preferences::set(const QString& key, const QString& value) const {
  settingsIn(file_)->setValue(key, value);
}

}  // namespace qorin
