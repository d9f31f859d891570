#pragma once

#include <functional>

#include "platform/store/table.h"

namespace qorin {

/// SQL text with the values bound to its question marks. Numbers are bound as whole units.
struct Sql {
  std::string text;
  Values arguments;

  Sql& operator<<(std::string_view more);
  Sql& operator<<(const char* more) { return *this << std::string_view(more); }
  /// A quoted table or field name.
  Sql& operator<<(const Name& name);
  /// A question mark, bound to the value as the field stores it.
  Sql& bind(const Field& field, const Value& value);
};

enum class Comparison { Equal, NotEqual, Less, AtMost, Greater, AtLeast };
enum class LetterCase { Respect, Ignore };

/// A test on the rows of a table. The default one passes every row.
class Condition {
 public:
  using Writer = std::function<void(const Table&, Sql&)>;

  Condition() = default;
  explicit Condition(Writer writer) : writer_(std::move(writer)) {}
  static Condition never();

  bool passesAll() const { return !writer_; }
  void write(const Table& table, Sql& sql) const;

  friend Condition operator&&(const Condition& a, const Condition& b);
  friend Condition operator||(const Condition& a, const Condition& b);
  friend Condition operator!(const Condition& condition);

 private:
  Writer writer_;
};

/// The left side of a condition: field("票到期日") <= today && !field("已兌現").isSet().
class field {
 public:
  explicit field(Name name) : name_(std::move(name)) {}

  Condition is(Comparison comparison, Value value) const;
  Condition operator==(Value value) const { return is(Comparison::Equal, std::move(value)); }
  Condition operator!=(Value value) const { return is(Comparison::NotEqual, std::move(value)); }
  Condition operator<(Value value) const { return is(Comparison::Less, std::move(value)); }
  Condition operator<=(Value value) const { return is(Comparison::AtMost, std::move(value)); }
  Condition operator>(Value value) const { return is(Comparison::Greater, std::move(value)); }
  Condition operator>=(Value value) const { return is(Comparison::AtLeast, std::move(value)); }
  Condition between(Value low, Value high) const {
    return *this >= std::move(low) && *this <= std::move(high);
  }
  /// A blank choice selects every row.
  Condition isOrAll(const Value& choice) const { return choice.isBlank() ? Condition() : *this == choice; }
  Condition isAnyOf(Values values) const;

  Condition isBlank() const;
  Condition isSet() const { return !isBlank(); }

  Condition startsWith(const QString& text) const;
  Condition contains(const QString& text, LetterCase letters = LetterCase::Respect) const;
  /// Compares as many leading characters as the text has.
  Condition leading(Comparison comparison, const QString& text, LetterCase letters) const;
  /// The field begins with the pattern, in which * stands for any run of characters.
  Condition matches(const QString& pattern) const;

 private:
  Name name_;
};

/// Each field equals the value at its position.
Condition keyIs(const Names& fields, const Values& values);

}  // namespace qorin
