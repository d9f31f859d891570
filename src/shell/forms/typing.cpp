#include "shell/forms/typing.h"

#include <QRegularExpression>
#include <QTimer>

#include "shell/forms/input.h"
#include "shell/forms/messages.h"

namespace qorin {

Typing::Typing(Field field, const Item& item, QObject* parent)
    : QValidator(parent),
      field_(std::move(field)),
      name_(item->label.isEmpty() ? field_.name.text() : plainLabel(item->label)),
      mask_(item->mask),
      integerDigits_(item->integerDigits > 0 ? item->integerDigits : field_.integerDigits()),
      range_(item->range) {}

bool Typing::wantsInputMethod() const { return !isCode() && !field_.upperCase; }

QString Typing::tidied(const QString& text) const {
  QString tidy = isCode() ? big5::halfWidth(text) : text;
  tidy.removeIf([](QChar c) { return big5::hasControl({&c, 1}) || c == QChar::LineSeparator; });
  return field_.upperCase ? big5::upper(tidy) : tidy;
}

QValidator::State Typing::validate(QString& text, int& cursor) const {
  if (suspended_) return Acceptable;
  QString tidy = tidied(text);
  if (const QString missing = big5::missingNamed(tidy); !missing.isEmpty()) {
    // Not from here: the box is in the middle of taking the text back.
    QTimer::singleShot(
        0, this, [missing] { boxwow(missing + " 不是 Big5 的字，銀行無法收受，請改用其他字."); });
    return Invalid;
  }
  int at = int(tidied(text.left(cursor)).size());
  // What was typed or pasted ends at the cursor: of a text too long for the box, it keeps what fits.
  // A character is taken whole or not at all, and an amount or a date is never cut into another.
  if (field_.type == FieldType::Text) {
    while (at > 0 && !fits(tidy)) tidy.remove(--at, 1);
  }
  if (!isAcceptable(tidy)) return Invalid;
  if (std::ranges::any_of(mask_, [](QChar c) { return !isMaskPlace(c); })) {
    // The mask's dashes come as the text reaches them, so that the box shows the code as it is written.
    const qsizetype before = withoutMask(tidy.left(at)).size();
    tidy = masked(withoutMask(tidy), mask_);
    at = 0;
    for (qsizetype places = 0; places < before && at < tidy.size(); ++at) {
      if (at >= mask_.size() || isMaskPlace(mask_[at])) ++places;
    }
  }
  cursor = at;
  text = tidy;
  return Acceptable;
}

bool Typing::isAcceptable(const QString& text) const {
  if (field_.type == FieldType::Number) return isNumberSoFar(text);
  if (field_.type == FieldType::Date) {
    static const QRegularExpression dateSoFar("^[0-9/. -]{0,10}$");
    return dateSoFar.match(text).hasMatch();
  }
  const QString bare = withoutMask(text);
  if (isCode() && !mask_.contains(u'X') && !bare.isEmpty() && !big5::isDigits(bare)) return false;
  return fits(text);
}

bool Typing::fits(const QString& text) const {
  return big5::width(withoutMask(text)) <=
         (mask_.isEmpty() ? field_.width : std::ranges::count_if(mask_, isMaskPlace));
}

bool Typing::isNumberSoFar(const QString& text) const {
  static const QRegularExpression numberSoFar("^(-?)([0-9]*)(\\.[0-9]*)?$");
  const QRegularExpressionMatch parts = numberSoFar.match(text.trimmed().remove(u','));
  if (!parts.hasMatch() || (parts.capturedLength(1) > 0 && range_ && !range_->first.isNegative()))
    return false;
  // A whole-number box takes the point too, or "12.50" typed blindly would become 1250.
  return parts.capturedLength(2) <= integerDigits_ &&
         parts.capturedLength(3) <= (field_.decimals > 0 ? field_.decimals : 2) + 1;
}

QString Typing::withoutMask(const QString& text) const {
  return QString(text).removeIf([&](QChar c) { return !isMaskPlace(c) && mask_.contains(c); });
}

Value Typing::read(const QString& text) const {
  if (field_.type == FieldType::Date) {
    const auto date = Date::parse(text);
    if (!date)
      throw Refusal(
          "「" + name_ + "」日期輸入錯誤：" + text + "\n請輸入民國年/月/日，例如 115/01/31 或 1150131.");
    return *date;
  }
  if (field_.type != FieldType::Number) return withoutMask(text);
  const auto number = text.trimmed().isEmpty() ? Decimal() : Decimal::parse(text);
  if (!number) throw Refusal("「" + name_ + "」數字輸入錯誤：" + text);
  if (range_ && (*number < range_->first || *number > range_->second)) {
    throw Refusal(
        "「" + name_ + "」必須介於 " + range_->first.grouped() + " 與 " + range_->second.grouped() + " 之間");
  }
  return *number;
}

}  // namespace qorin
