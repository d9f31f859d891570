/*
 * Builds SQL tests from field comparisons and writes them out with their values as bound
 * arguments. A Condition holds only a function; names, types and decimals are looked up when
 * write() is called with a table, so one condition can serve several tables that have the fields.
 * Operators wrap the writers of their operands, which are captured by copy and need not outlive
 * the expression. Every writer has to add its arguments in the order of its question marks.
 */
#include "platform/store/condition.h"

#include "platform/values/big5.h"

namespace qorin {
namespace {

const char* symbol(Comparison comparison) {
  // Indexed by the enum's value, so the order must match Comparison.
  static constexpr const char* kSymbols[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
  return kSymbols[int(comparison)];
}

Condition joined(const Condition& a, const char* connective, const Condition& b) {
  return Condition([=](const Table& table, Sql& sql) {
    // The parentheses keep a mix of AND and OR grouped as the C++ expression was.
    a.write(table, sql << "(");
    b.write(table, sql << connective);
    sql << ")";
  });
}

Sql& writeText(const Field& field, LetterCase letters, Sql& sql) {
  return letters == LetterCase::Ignore ? sql << "upper(" << field.name << ")" : sql << field.name;
}

void bindText(const QString& text, LetterCase letters, Sql& sql) {
  sql << "?";
  sql.arguments.emplace_back(letters == LetterCase::Ignore ? big5::upper(text) : text);
}

}  // namespace

Sql& Sql::operator<<(std::string_view more) {
  text += more;
  return *this;
}

Sql& Sql::operator<<(const Name& name) {
  text += '"';
  // A quote inside a name is doubled, as SQL asks.
  for (char c : name.utf8()) text.append(c == '"' ? 2 : 1, c);
  text += '"';
  return *this;
}

Sql& Sql::bind(const Field& field, const Value& value) {
  text += '?';
  if (field.type == FieldType::Number) {
    arguments.emplace_back(value.number().units(field.decimals));
  } else {
    arguments.push_back(value.is<QString>() ? rtrim(value.text()) : value);
  }
  return *this;
}

Condition Condition::never() {
  return Condition([](const Table&, Sql& sql) { sql << "0"; });
}

void Condition::write(const Table& table, Sql& sql) const {
  if (writer_) {
    writer_(table, sql);
  } else {
    sql << "1";
  }
}

Condition operator&&(const Condition& a, const Condition& b) {
  // A side that passes every row is dropped, so optional filters leave no trace in the SQL.
  if (a.passesAll()) return b;
  return b.passesAll() ? a : joined(a, " AND ", b);
}

// Nothing may be dropped here: a side that passes every row writes "1", which makes the whole test
// true.
Condition operator||(const Condition& a, const Condition& b) { return joined(a, " OR ", b); }

Condition operator!(const Condition& condition) {
  return Condition([=](const Table& table, Sql& sql) {
    condition.write(table, sql << "NOT (");
    sql << ")";
  });
}

Condition field::is(Comparison comparison, Value value) const {
  return Condition([name = name_, comparison, value = std::move(value)](const Table& table, Sql& sql) {
    const Field& compared = table.field(name);
    if (value.is<Decimal>() && value.number().decimals() > compared.decimals) {
      // The value lies between two that the field can hold, and so does the half step above the lower.
      sql << name << " * 2" << symbol(comparison) << "1 + 2 * ";
      // For a field of whole numbers, "< 2.5" becomes field * 2 < 1 + 2 * 2, which 2 passes and 3
      // does not. The left side is even and the right side odd, so they are never equal.
      sql.bind(compared, value.number().rounded(compared.decimals, Rounding::Down));
    } else {
      (sql << name << symbol(comparison)).bind(compared, value);
    }
  });
}

Condition field::isAnyOf(Values values) const {
  return Condition([name = name_, values = std::move(values)](const Table& table, Sql& sql) {
    // An empty list leaves "IN ()", which SQLite accepts and which matches no row.
    sql << name << " IN (";
    for (const Value& value : values)
      (sql << (&value == &values.front() ? "" : ",")).bind(table.field(name), value);
    sql << ")";
  });
}

// Compares with the blank value of the field's type; a NULL would pass neither this nor isSet().
Condition field::isBlank() const {
  return Condition([name = name_](const Table& table, Sql& sql) {
    (sql << name << " = ").bind(table.field(name), table.field(name).blank());
  });
}

// A range, so that an index can serve it; the last Unicode character sorts after every other.
Condition field::startsWith(const QString& text) const {
  return *this >= text && *this < text + QString::fromUcs4(U"\U0010FFFF");
}

Condition field::contains(const QString& text, LetterCase letters) const {
  return Condition([name = name_, text, letters](const Table& table, Sql& sql) {
    // Reads from the inside out and writes, for example, instr(upper("name"), ?) > 0.
    bindText(text, letters, writeText(table.field(name), letters, sql << "instr(") << ", ");
    sql << ") > 0";
  });
}

Condition field::leading(Comparison comparison, const QString& text, LetterCase letters) const {
  return Condition([name = name_, comparison, text, letters](const Table& table, Sql& sql) {
    writeText(table.field(name), letters, sql << "substr(") << ", 1, ?) COLLATE BIG5" << symbol(comparison);
    // The length belongs to the first question mark, inside substr, so it goes in before the text.
    sql.arguments.emplace_back(text.size());
    bindText(text, letters, sql);
  });
}

Condition field::matches(const QString& pattern) const {
  // Only * stays a wildcard: "A?1" becomes "A[?]1*". The bracket is replaced first, or those added
  // around ? would be replaced too.
  const QString glob = QString(pattern).replace("[", "[[]").replace("?", "[?]") + "*";
  return Condition([name = name_, glob](const Table& table, Sql& sql) {
    bindText(glob, LetterCase::Respect, sql << table.field(name).name << " GLOB ");
  });
}

Condition keyIs(const Names& fields, const Values& values) {
  Condition all;
  // Runs over the values, so fewer values than fields test just the first fields, and none at all
  // give a condition that passes every row.
  for (size_t i = 0; i < values.size(); ++i) all = all && field(fields.at(i)) == values[i];
  return all;
}

}  // namespace qorin
