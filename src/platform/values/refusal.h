#pragma once

#include <QString>
#include <stdexcept>

namespace qorin {

/// Work that cannot be done, with the reason in the user's words. Throwing one rolls the open
/// transaction back; the forms show the message and keep what was typed.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace qorin
