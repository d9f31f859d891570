/*
 * Describes tables and decides which values their fields accept. Fields come from the one-letter
 * makers and are adjusted by methods that return a changed copy; a Table gathers them with their
 * tags into one constant block, shared by its copies, and finds them by name through a hash map. A
 * value bound for a field goes through fit, which checks, cuts or refuses it. Mistakes in the
 * calling code throw logic_error, unfit data a Refusal that names the field.
 */
#include "platform/store/table.h"

#include <unordered_map>

#include "platform/values/big5.h"
#include "platform/values/refusal.h"

namespace qorin {
namespace {

bool isOfType(const Value& value, FieldType type) {
  switch (type) {
    case FieldType::Number: return value.is<Decimal>();
    case FieldType::Date: return value.is<Date>();
    case FieldType::Time: return value.is<QDateTime>();
    case FieldType::Flag: return value.is<bool>();
    default: return value.is<QString>();
  }
}

}  // namespace

Field Field::upper() const {
  Field field = *this;
  field.upperCase = true;
  return field;
}

Field Field::digits() const {
  Field field = *this;
  field.digitsOnly = true;
  return field;
}

Field Field::plain() const {
  Field field = *this;
  field.separators = false;
  return field;
}

Field Field::named(Name other) const {
  Field field = *this;
  field.name = std::move(other);
  return field;
}

Value Field::blank() const {
  switch (type) {
    case FieldType::Number: return Decimal();
    case FieldType::Date: return Date();
    case FieldType::Time: return QDateTime();
    case FieldType::Flag: return false;
    default: return QString();
  }
}

bool Field::holds(Decimal number) const {
  if (number.decimals() > decimals) return false;
  // The sign uses up one integer position, and the cap of 18 digits in all keeps the limit within
  // qint64. With width 5 and 2 decimals, 99.99 fits under the limit of 100; a negative number has
  // one position left, so -9.99 fits and -10 does not.
  const int positions = std::min(integerDigits() - (number.isNegative() ? 1 : 0), 18 - decimals);
  qint64 limit = 1;
  for (int i = 0; i < positions; ++i) limit *= 10;
  return number.abs() < limit;
}

Value Field::fit(Value value) const {
  if (!isOfType(value, type)) throw std::logic_error("wrong kind of value for " + name.utf8());
  if (value.is<Decimal>() && !holds(value.number())) {
    const char* reason = value.number().decimals() > decimals ? " 小數位數太多" : " 超過欄位可容納的位數";
    throw Refusal("「" + name.text() + "」的數值 " + value.number().grouped() + reason);
  }
  // Milliseconds are dropped, not rounded: 10:00:05.900 becomes 10:00:05.
  if (value.is<QDateTime>()) return value.time().addMSecs(-value.time().time().msec());
  if (!value.is<QString>()) return value;
  // Checked before the cut, so a character that Big5 lacks is refused even where it stands past
  // the width.
  if (const QString missing = big5::missingNamed(value.text()); !missing.isEmpty()) {
    throw Refusal("「" + name.text() + "」裡的" + missing + " 不是 Big5 的字，無法使用");
  }
  // Trimmed last, because the cut itself can leave a blank at the end. A memo is not cut.
  return rtrim(type == FieldType::Memo ? value.text() : big5::left(value.text(), width));
}

QString Field::printed(const Value& value) const {
  return value.is<Decimal>() && !separators ? value.number().toString(decimals) : value.printed(decimals);
}

Field C(Name name, int bytes) { return {std::move(name), FieldType::Text, bytes}; }
Field N(Name name, int positions, int decimals) {
  return {std::move(name), FieldType::Number, positions, decimals};
}
Field D(Name name) { return {std::move(name), FieldType::Date, 10}; }
Field T(Name name) { return {std::move(name), FieldType::Time, 19}; }
Field L(Name name) { return {std::move(name), FieldType::Flag, 1}; }
Field M(Name name) { return {std::move(name), FieldType::Memo, 254}; }

Fields operator+(Fields head, const Fields& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

struct Table::Data {
  Name name;
  Fields fields;
  std::vector<Tag> tags;
  std::unordered_map<std::string, int> positions;
  Values blanks;
};

Table::Table(Name name, Fields fields, std::vector<Tag> tags) {
  Data data{std::move(name), std::move(fields), std::move(tags)};
  for (const Field& field : data.fields) {
    // The number of blanks so far is this field's position, which keeps fields, positions and
    // blanks in step.
    if (!data.positions.emplace(field.name.utf8(), int(data.blanks.size())).second) {
      throw std::logic_error("two fields named " + field.name.utf8());
    }
    data.blanks.push_back(field.blank());
  }
  // A table built again from equal fields gets a block of its own, so isSameAs tells the two
  // apart.
  data_ = std::make_shared<const Data>(std::move(data));
}

const Name& Table::name() const { return data_->name; }
const Fields& Table::fields() const { return data_->fields; }
const std::vector<Tag>& Table::tags() const { return data_->tags; }
Names Table::key() const { return tags().empty() ? Names() : tags().front().fields; }
const Values& Table::blanks() const { return data_->blanks; }

int Table::find(const Name& field) const {
  const auto found = data_->positions.find(field.utf8());
  return found == data_->positions.end() ? -1 : found->second;
}

int Table::indexOf(const Name& field) const {
  const int index = find(field);
  if (index < 0) throw std::logic_error("no field " + field.utf8() + " in " + name().utf8());
  return index;
}

Fields Table::only(const Names& names) const {
  Fields chosen;
  for (const Name& name : names) chosen.push_back(field(name));
  return chosen;
}

Fields Table::without(const Names& names) const {
  Fields kept = fields();
  // Names that the table lacks are passed over here, whereas `only` throws on them through
  // indexOf.
  std::erase_if(kept, [&](const Field& field) { return std::ranges::count(names, field.name) > 0; });
  return kept;
}

}  // namespace qorin
