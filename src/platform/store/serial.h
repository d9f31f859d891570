#pragma once

#include "platform/store/query.h"

namespace qorin {

/// Running numbers for a text field: the largest stored one plus one, zero-filled to the field's
/// width. Make it inside the transaction that writes the rows; outside one it can only propose.
class Serial {
 public:
  /// With a prefix, only the numbers that begin with it count, and the digits fill the rest.
  Serial(const Query& rows, const Name& field, QString prefix = {});
  /// Refused, naming the field, when the width is used up.
  QString next();

 private:
  Field field_;
  QString prefix_;
  qint64 last_ = 0;
};

}  // namespace qorin
