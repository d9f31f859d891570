#pragma once

#include <QValidator>

#include "shell/forms/item.h"

namespace qorin {

/// Lets only what the field can hold be typed or pasted into a box, and reads the result.
class Typing : public QValidator {
 public:
  Typing(Field field, const Item& item, QObject* parent);

  /// Stored text is shown as it is, whatever it holds.
  void suspend(bool suspended) { suspended_ = suspended; }
  State validate(QString& text, int& cursor) const override;
  /// Refused when the text is not a date or a number that the box takes.
  Value read(const QString& text) const;
  bool wantsInputMethod() const;

 private:
  bool isCode() const { return field_.type != FieldType::Text || field_.digitsOnly || !mask_.isEmpty(); }
  QString tidied(const QString& text) const;
  bool isAcceptable(const QString& text) const;
  bool fits(const QString& text) const;
  bool isNumberSoFar(const QString& text) const;
  QString withoutMask(const QString& text) const;

  Field field_;
  QString name_;
  QString mask_;
  int integerDigits_;
  std::optional<std::pair<Decimal, Decimal>> range_;
  bool suspended_ = false;
};

}  // namespace qorin
