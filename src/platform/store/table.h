#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/rowmemory.h"
#include "platform/values/value.h"

namespace qorin {

/// The name of a table or field. Kept as UTF-8, so that looking up a literal converts nothing.
class Name {
 public:
  Name() = default;
  Name(const char* name) : utf8_(name) {}
  Name(const QString& name) : utf8_(name.toStdString()) {}

  const std::string& utf8() const { return utf8_; }
  QString text() const { return QString::fromStdString(utf8_); }
  bool isEmpty() const { return utf8_.empty(); }
  bool operator==(const Name&) const = default;

 private:
  std::string utf8_;
};
using Names = std::vector<Name>;
using Values = std::vector<Value, RowMemory<Value>>;

enum class FieldType { Text, Number, Date, Time, Flag, Memo };

struct Field {
  Name name;
  FieldType type = FieldType::Text;
  int width = 0;  ///< Big5 bytes; for a number its positions, the point and the sign among them.
  int decimals = 0;
  bool upperCase = false;
  bool digitsOnly = false;
  bool separators = true;

  /// Boxes turn what is typed into capitals.
  Field upper() const;
  /// Boxes take digits only.
  Field digits() const;
  /// A number that is no amount, such as a year: shown without thousands separators.
  Field plain() const;
  Field named(Name other) const;

  int integerDigits() const { return width - (decimals > 0 ? decimals + 1 : 0); }
  Value blank() const;
  bool holds(Decimal number) const;
  /// The value as the field keeps it. Text is cut to the width; a number that does not fit and a
  /// character outside Big5 are refused, naming the field.
  Value fit(Value value) const;
  QString printed(const Value& value) const;
};
using Fields = std::vector<Field>;

Field C(Name name, int bytes);
Field N(Name name, int positions, int decimals = 0);
Field D(Name name);
Field T(Name name);
Field L(Name name);
Field M(Name name);
Fields operator+(Fields head, const Fields& tail);

/// An index. A table's first tag is its key and its natural order.
struct Tag {
  Name name;
  Names fields;
  /// For an index of a computed value: its SQL, in place of the fields.
  QString expression = {};
};

/// The structure of a stored table or a result set. Cheap to copy.
class Table {
 public:
  Table() : Table({}, {}) {}
  Table(Name name, Fields fields, std::vector<Tag> tags = {});

  const Name& name() const;
  const Fields& fields() const;
  const std::vector<Tag>& tags() const;
  /// The fields of the first tag; none for a table without tags.
  Names key() const;
  const Values& blanks() const;

  bool has(const Name& field) const { return find(field) >= 0; }
  /// The field's position, or -1.
  int find(const Name& field) const;
  int indexOf(const Name& field) const;
  const Field& field(const Name& name) const { return fields()[indexOf(name)]; }
  Fields only(const Names& names) const;
  Fields without(const Names& names) const;
  bool isSameAs(const Table& other) const { return data_ == other.data_; }

 private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

}  // namespace qorin
