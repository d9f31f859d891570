/*
 * Tests identity and account numbers by weighted digit sums, and turns amounts, dates and texts
 * into the characters that checks and fixed-width fields carry. The number tests read digits
 * through digitAt(), so a missing character counts as 0 and lengths must be tested separately. The
 * field conversions answer none for what does not fit, while ntdollar() throws a Refusal.
 */
#include "shell/rules/routines.h"

#include "platform/values/refusal.h"

namespace qorin {
namespace {

constexpr QStringView kNumerals = u"零壹貳參肆伍陸柒捌玖";

/// Positions count from 1; whatever is not a digit counts as 0.
int digitAt(const QString& text, int position) {
  const QStringView character = QStringView(text).mid(position - 1, 1);
  return big5::isDigits(character) ? character[0].digitValue() : 0;
}

int weightedSum(const QString& text, int position, std::initializer_list<int> weights) {
  int sum = 0;
  for (int weight : weights) sum += weight * digitAt(text, position++);
  return sum;
}

// The two digits of a product are added separately. 12345675 sums to 39 and passes only by the
// rule for a 7 in the seventh place: 7 times 4 is 28, whose digits make 10, and one more is
// allowed there, giving 40.
bool isBusinessNumber(const QString& number) {
  int sum = 0;
  for (int position = 1; int weight : {1, 2, 1, 2, 1, 2, 4, 1}) {
    const int product = weight * digitAt(number, position++);
    sum += product / 10 + product % 10;
  }
  // Numbers issued since April 2023 need only a sum divisible by 5; every older one passes too.
  return sum % 5 == 0 || (digitAt(number, 7) == 7 && (sum + 1) % 5 == 0);
}

/// The code of a letter: A is 10, I is 34, O is 35; none for anything else.
int letterCode(QChar letter) {
  constexpr QStringView kLettersByCode = u"ABCDEFGHJKLMNPQRSTUVXYWZIO";
  const qsizetype index = kLettersByCode.indexOf(letter);
  return index < 0 ? -1 : int(index) + 10;
}

/// What the second place counts: 1 or 2 on a citizen's card, 8 or 9 on a resident's number since 2021,
/// and on the older resident's number a letter A to D, as the last digit of its code. None otherwise.
int secondPlace(QChar character) {
  if (QStringView(u"1289").contains(character)) return character.digitValue();
  return QStringView(u"ABCD").contains(character) ? letterCode(character) % 10 : -1;
}

bool isNationalId(const QString& id) {
  const int code = letterCode(id[0]);
  // The size is tested besides the width that checkban() measured, since ten columns may hold
  // fewer than ten characters.
  if (code < 0 || id.size() < 10 || !big5::isDigits(id.mid(2, 8))) return false;
  const int second = secondPlace(id[1]);
  if (second < 0) return false;
  // A123456789: A is 10 and gives 1 + 0, the second place gives 8, the remaining digits give 121;
  // 130 is divisible by 10, so it passes.
  return (code / 10 + code % 10 * 9 + second * 8 + weightedSum(id, 3, {7, 6, 5, 4, 3, 2, 1, 1})) % 10 == 0;
}

QString groupInWords(int group) {
  QString words;
  bool zeroPassed = false;
  for (int place = 1000; const char* placeWord : {"仟", "佰", "拾", ""}) {
    const int digit = group / place % 10;
    place /= 10;
    if (digit == 0) {
      // A zero is only remembered here and written before the next digit that follows, so a run of
      // zeros gives one 零 and zeros at either end give none: 1001 is 壹仟零壹, 1000 is 壹仟.
      zeroPassed = !words.isEmpty();
      continue;
    }
    if (std::exchange(zeroPassed, false)) words += kNumerals[0];
    words += kNumerals[digit] + QString(placeWord);
  }
  return words;
}

}  // namespace

IdCheck checkban(const QString& number) {
  switch (big5::width(number.trimmed())) {
    case 0: return IdCheck::Valid;
    case 8: return isBusinessNumber(number) ? IdCheck::Valid : IdCheck::BadBusinessNumber;
    case 10: return isNationalId(number) ? IdCheck::Valid : IdCheck::BadNationalId;
    default: return IdCheck::OtherLength;
  }
}

bool checkacc(const QString& number) {
  if (number.trimmed().isEmpty()) return true;
  int sum = weightedSum(number, 6, {6, 5, 4, 3, 2});
  // The first five digits count only when the fourth is not 2. For 00020100005 the sum is 6 alone,
  // and 11 - 6 gives the last digit 5.
  if (digitAt(number, 4) != 2) sum += weightedSum(number, 1, {4, 3, 2, 8, 7});
  // The final remainder keeps the check to one digit: a sum that leaves 0 asks for 1, and one that
  // leaves 1 asks for 0.
  return digitAt(number, 11) == (11 - sum % 11) % 10;
}

bool isHomeAccount(const QString& number) {
  return number.size() == 11 && big5::isDigits(number) && checkacc(number);
}

QString ntdollar(Decimal amount) {
  // Rounded before it is split, so the cents stay below 100: 1.999 becomes 2.00 and not 1 with 100
  // cents.
  const Decimal size = amount.abs().rounded(2, Rounding::HalfAwayFromZero);
  const qint64 whole = size.rounded(0, Rounding::TowardZero).toInteger();
  if (whole == 0) return "零元整";
  qint64 groupValue = 1'000'000'000'000;
  if (whole / groupValue > 9999) throw Refusal("金額太大，無法轉為國字大寫");
  QString words = amount.isNegative() ? "負" : "";
  for (const char* unit : {"兆", "億", "萬", ""}) {
    // Takes four digits at a time and skips empty groups. 12345.60 gives 1 for 萬 and 2345 for the
    // last group, then 6 for 角: 壹萬貳仟參佰肆拾伍元陸角整.
    if (const int group = int(whole / groupValue % 10'000)) words += groupInWords(group) + unit;
    groupValue /= 10'000;
  }
  words += "元";
  const qint64 cents = (size - whole).units(2);
  if (cents / 10 != 0) words += kNumerals[cents / 10] + QString("角");
  if (cents % 10 != 0) words += kNumerals[cents % 10] + QString("分");
  return words + "整";
}

QString todate(Date date) { return date.isEmpty() ? QString(8, u' ') : date.toString().remove(u'/'); }

std::optional<QString> tonum(Decimal value, int integerDigits, int decimalDigits) {
  if (value.isNegative()) return std::nullopt;
  QString digits(integerDigits + decimalDigits, u'0');
  qint64 rest = value.rounded(decimalDigits, Rounding::HalfAwayFromZero).units(decimalDigits);
  // Fills from the right until the value or the room runs out. With 4 and 2 digits, 1234.5 gives
  // "123450", while 12345 leaves a 1 over and so gives none.
  for (auto digit = digits.rbegin(); rest > 0 && digit != digits.rend(); ++digit, rest /= 10)
    *digit = QChar(u'0' + int(rest % 10));
  return rest > 0 ? std::nullopt : std::optional(digits);
}

std::optional<Decimal> decodenum(const QString& text, int integerDigits, int decimalDigits) {
  if (text.trimmed().isEmpty()) return Decimal();
  const QString field = text.leftJustified(integerDigits + decimalDigits);
  const QString digits = field.left(integerDigits) + field.right(decimalDigits);
  // Leading blanks pass this test, trailing ones do not. A text that is too short was padded on
  // the right and is refused: "1250" for 4 and 2 digits has become "1250  ".
  if (digits.endsWith(u' ') || !big5::isDigits(digits.trimmed())) return std::nullopt;
  return Decimal::parse(field.left(integerDigits) + u'.' + field.right(decimalDigits));
}

std::optional<QString> leadzero(const QString& text, int width) {
  const QString trimmed = text.trimmed();
  const int lacking = width - big5::width(trimmed);
  if (lacking < 0) return std::nullopt;
  return lacking == 0 ? text : QString(lacking, u'0') + trimmed;
}

QString shortname(const QString& path) {
  // A separator that does not occur counts as -1, so a bare name starts at 0 and is returned
  // whole; "A:\trf9.dat" gives "trf9.dat".
  return path.mid(std::max({path.lastIndexOf(u'\\'), path.lastIndexOf(u':'), path.lastIndexOf(u'/')}) + 1);
}

}  // namespace qorin
