/*
 * Finds the highest number in use under a prefix once, then counts on from it in memory.
 */
#include "platform/store/serial.h"

#include "platform/values/refusal.h"

namespace qorin {

Serial::Serial(const Query& rows, const Name& name, QString prefix)
    : field_(rows.table().field(name)), prefix_(std::move(prefix)) {
  // A key typed by hand may hold letters; it takes no part in the sequence.
  const int digits = field_.width - int(prefix_.size());
  // Captures by reference, so it may be used only within this constructor.
  const Condition numbered([&](const Table&, Sql& sql) {
    sql << "substr(" << name << ", ?) GLOB ?";
    sql.arguments.emplace_back(prefix_.size() + 1);
    sql.arguments.emplace_back(QString("[0-9]").repeated(digits));
  });
  // With width 6 and prefix "AB" this spans AB0000 to AB9999. Equal lengths make text order agree
  // with numeric order, so last() finds the highest number.
  const Condition range =
      field(name).between(prefix_ + QString(digits, u'0'), prefix_ + QString(digits, u'9'));
  if (const auto highest = rows.where(range && numbered).orderBy({name}).only({name}).last()) {
    last_ = highest->text(name).mid(prefix_.size()).toLongLong();
  }
}

QString Serial::next() {
  const QString number =
      prefix_ + QString::number(++last_).rightJustified(field_.width - prefix_.size(), u'0');
  // Padding never shortens: after 9999, four digits become five and the key outgrows its field.
  if (number.size() > field_.width) throw Refusal("「" + field_.name.text() + "」已編到最大號碼，無法再給號");
  return number;
}

}  // namespace qorin
