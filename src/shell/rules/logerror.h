#pragma once

#include <QStringList>

#include "platform/values/big5.h"

namespace qorin {

/// Collects the record errors of a batch job; a screen shows them with showerr().
class logerror {
 public:
  static constexpr int kMessageBytes = 60;

  void init() { messages_.clear(); }
  void log(const QString& text) { messages_ << big5::left(text, kMessageBytes); }
  bool iserror() const { return !messages_.isEmpty(); }
  const QStringList& messages() const { return messages_; }

 private:
  QStringList messages_;
};

}  // namespace qorin
