/*
 * Turns a table of search conditions, one to a row, into a single Condition for a query. whereDB()
 * gives the table, blankCondition() a new row and setDefaults() what fits the field picked in it.
 * WhereList() then reads each row's value by the type of its field, makes a test of it and joins
 * the tests. An unreadable value comes back as none, and is refused only when the test needs one.
 */
#include "shell/rules/filter.h"

#include "platform/values/refusal.h"

namespace qorin::filter {
namespace {

const Field& fieldOf(const Row& condition, const Table& table) {
  return table.field(condition.text("欄位名稱"));
}

Comparison comparisonOf(const QString& word) {
  static const QHash<QString, Comparison> comparisons = {
      {"<>", Comparison::NotEqual},
      {">", Comparison::Greater},
      {">=", Comparison::AtLeast},
      {"<", Comparison::Less},
      {"<=", Comparison::AtMost}};
  // `=` lands here, and so does 近似, which for a number therefore means equal.
  return comparisons.value(word, Comparison::Equal);
}

Condition translate(const Row& condition, const Field& compared, const std::optional<Value>& value) {
  const field left(compared.name);
  const QString word = condition.text("條件");
  // A flag's test looks at neither the word nor the value; 否 turns it round.
  if (compared.type == FieldType::Flag) return left.isSet();
  // Tested before the value, which it does not need.
  if (word == "空白") return left.isBlank();
  if (!value) throw Refusal("條件值輸入錯誤");
  const Comparison comparison = comparisonOf(word);
  if (compared.type != FieldType::Text) return left.is(comparison, *value);
  const LetterCase letters = condition.flag("大小寫") ? LetterCase::Respect : LetterCase::Ignore;
  if (word != "近似") return left.leading(comparison, value->text(), letters);
  // Every text contains the empty one, so an empty value is made to match nothing instead of every
  // row.
  return value->text().isEmpty() ? Condition::never() : left.contains(value->text(), letters);
}

}  // namespace

RowSet whereDB() {
  return RowSet(Fields{C("欄位型態", 1), C("欄位名稱", 20), L("否"), C("條件", 8), C("條件值", 40),
                       L("大小寫"), C("邏輯", 2)});
}

Row blankCondition(const RowSet& conditions) { return Row(conditions.table(), {{"邏輯", "且"}}); }

QStringList whereFields(const Table& table) {
  QStringList names;
  for (const Field& each : table.fields()) {
    if (each.type != FieldType::Memo) names << each.name.text();
  }
  return names;
}

void setDefaults(Row& condition, const Table& table, const QDateTime& now, int yearDigits) {
  const auto set = [&](const char* type, const char* comparison, const QString& value) {
    condition.set({{"欄位型態", type}, {"條件", comparison}, {"條件值", value}});
  };
  const QString today = Date(now.date()).toString(yearDigits);
  switch (fieldOf(condition, table).type) {
    case FieldType::Date: return set("D", "=", today);
    case FieldType::Time: return set("T", "=", today + now.toString(" HH:mm:ss"));
    case FieldType::Flag: return set("L", "=", "恆為真");
    case FieldType::Number: return set("N", "近似", {});
    default: return set("C", "近似", {});
  }
}

std::optional<Value> valueOf(const Row& condition, const Table& table, Date today, int yearDigits) {
  const QString text = condition.text("條件值").trimmed();
  const FieldType type = fieldOf(condition, table).type;
  if (type == FieldType::Number) return text.isEmpty() ? Decimal() : Decimal::parse(text);
  if (type != FieldType::Date && type != FieldType::Time) return text;
  // Split at the first space: 115/01/31 08:30 gives a date and a clock, and without a clock the
  // time is midnight.
  auto date = Date::parse(text.section(u' ', 0, 0));
  if (!date || date->isEmpty()) return std::nullopt;
  if (yearDigits == 2) date = date->inCenturyNear(today);
  if (type == FieldType::Date) return date;
  const QString clock = text.section(u' ', 1).trimmed();
  const QTime time = clock.isEmpty() ? QTime(0, 0) : QTime::fromString(clock, Qt::ISODate);
  return time.isValid() ? std::optional<Value>(QDateTime(date->gregorian(), time)) : std::nullopt;
}

// 且 binds closer than 或: A 且, B 或, C gives (A and B) or C. The word on a row joins it to the next
// one, so the last row's has no effect.
Condition WhereList(const RowSet& conditions, const Table& table, Date today, int yearDigits) {
  std::vector<Condition> alternatives;
  bool continues = false;
  for (const Row& condition : conditions) {
    // Skipped together with its joining word, so a row without a field that says 或 splits nothing.
    if (condition.isBlank("欄位名稱")) continue;
    Condition test =
        translate(condition, fieldOf(condition, table), valueOf(condition, table, today, yearDigits));
    if (condition.flag("否")) test = !test;
    if (!continues) alternatives.emplace_back();
    alternatives.back() = alternatives.back() && test;
    continues = condition.text("邏輯") != "或";
  }
  if (alternatives.empty()) return {};
  Condition any = alternatives.front();
  for (size_t i = 1; i < alternatives.size(); ++i) any = any || alternatives[i];
  return any;
}

}  // namespace qorin::filter
