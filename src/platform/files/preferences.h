#pragma once

#include <QString>

namespace qorin {

/// The choices of this workstation's user that the shared folder must not hold, since every
/// workstation reads the same settings table there: the folder a file was last saved in, for one.
class Preferences {
 public:
  /// Where the system keeps a user's settings: the registry on Windows, a file in the home elsewhere.
  static Preferences ofUser();
  /// In a file of their own.
  explicit Preferences(QString file);

  /// Empty when never set.
  QString text(const QString& key) const;
  void set(const QString& key, const QString& value) const;

 private:
  QString file_;
};

}  // namespace qorin
