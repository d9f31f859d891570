/*
 * Builds the descriptions from which screens are made. Free functions such as box and combo start
 * an Item of one kind, and its modifiers return changed copies through with(), so that calls chain
 * and a shared item stays as it was. Choices are stored as a function, so the database is read
 * when that function is called and not while the screen is being described. The last two functions
 * arrange items in rows.
 */
#include "shell/forms/item.h"

namespace qorin {
namespace {

Item bound(Item::Kind kind, QString label, Name field) {
  return Item({.kind = kind, .label = std::move(label), .field = std::move(field)});
}

}  // namespace

// This and the modifiers below change a copy, so the result must be used; a call on its own has no
// effect. When one is applied twice, the later setting wins.
Item Item::onLeave(Rule rule) const { return with(&Description::onLeave, std::move(rule)); }
Item Item::onChange(Action action) const { return with(&Description::onChange, std::move(action)); }
Item Item::onTyped(Action action) const { return with(&Description::onTyped, std::move(action)); }
Item Item::onChoose(Action action) const { return with(&Description::onChoose, std::move(action)); }
Item Item::onEnter(Action action) const { return with(&Description::onEnter, std::move(action)); }
Item Item::onReturn(Action action) const { return with(&Description::onReturn, std::move(action)); }
Item Item::enabledWhen(Test test) const { return with(&Description::enabledWhen, std::move(test)); }
Item Item::lookup(Picker picker) const { return with(&Description::picker, std::move(picker)); }
Item Item::sendtabkey() const { return with(&Description::sendtabkey, true); }
Item Item::nextfocus(Name item) const { return with(&Description::nextfocus, std::move(item)); }
Item Item::editable() const { return with(&Description::editable, true); }
Item Item::withBlank() const { return with(&Description::withBlank, true); }
Item Item::byDescription() const { return with(&Description::byDescription, true); }
Item Item::setting() const { return with(&Description::setting, true); }
Item Item::writes() const { return with(&Description::writes, true); }
Item Item::cancels() const { return with(&Description::cancels, true); }
// The one switch that is on by default, hence false here.
Item Item::noTab() const { return with(&Description::tabStop, false); }
Item Item::id(Name name) const { return with(&Description::id, std::move(name)); }
Item Item::mask(QString mask) const { return with(&Description::mask, std::move(mask)); }
Item Item::password() const { return with(&Description::password, true); }
// Unset differs from false: only when unset does the input ask its Typing.
Item Item::inputMethod(bool on) const { return with(&Description::inputMethod, on); }
Item Item::blankZero() const { return with(&Description::blankZero, true); }
// Zero counts as not set and leaves the field's own number of digits.
Item Item::digits(int integerDigits) const { return with(&Description::integerDigits, integerDigits); }
Item Item::between(Decimal lowest, Decimal highest) const {
  return with(&Description::range, std::pair(lowest, highest));
}
Item Item::decimals(int places) const { return with(&Description::decimals, places); }
Item Item::width(int bytes) const { return with(&Description::width, bytes); }

Item Item::wholeWidth() const { return with(&Description::wholeWidth, true); }

// With a field of 80 bytes and a widest of 64, the answer is 64, or 80 under wholeWidth. An item's
// own width of 30 gives 30, and one of 90 gives 90, past the cap.
int Item::shownBytes(int fieldBytes, int widest) const {
  if (description_.width > 0) return description_.width;
  return description_.wholeWidth ? fieldBytes : std::min(fieldBytes, widest);
}

Item Item::offering(Name table, Name value, Name description) const {
  // The names are captured by value, because the function outlives this call. Each call runs the
  // query anew.
  return with(&Description::choices, [=](Database& database) {
    Choices choices;
    // Only the columns needed are read, and an empty name is never asked for.
    const Names fields = description.isEmpty() ? Names{value} : Names{value, description};
    database.from(table).only(fields).forEach([&](const Row& row) {
      choices.push_back({row.text(value), description.isEmpty() ? QString() : row.printed(description)});
    });
    return choices;
  });
}

Item Item::offering(const QStringList& values) const {
  Choices choices;
  for (const QString& value : values) choices.push_back({value});
  // The list is fixed here, so later calls give the same entries, without descriptions.
  return offering([choices] { return choices; });
}

Item Item::offering(std::function<Choices()> choices) const {
  // Drops the database argument, so that all three forms of offering fit the one member that
  // ComboInput calls.
  return with(&Description::choices, [choices = std::move(choices)](Database&) { return choices(); });
}

Item box(QString label, Name field) { return bound(Item::Kind::Box, std::move(label), std::move(field)); }
Item combo(QString label, Name field) { return bound(Item::Kind::Combo, std::move(label), std::move(field)); }
Item check(QString label, Name field) { return bound(Item::Kind::Check, std::move(label), std::move(field)); }
Item shown(QString label, Name field) { return bound(Item::Kind::Shown, std::move(label), std::move(field)); }
Item caption(QString text) { return bound(Item::Kind::Caption, std::move(text), {}); }

Item keyBox(QString label, Name field) {
  // Still of kind Box, so makeInput treats it like any other; only the flag sets it apart.
  return Item(
      {.kind = Item::Kind::Box, .label = std::move(label), .field = std::move(field), .keyBox = true});
}

Item memo(QString label, Name field, int lines) {
  return Item(
      {.kind = Item::Kind::Memo, .label = std::move(label), .field = std::move(field), .lines = lines});
}

Item spin(QString label, Name field, int lowest, int highest) {
  // The range is required here, as SpinInput reads it unchecked.
  return bound(Item::Kind::Spin, std::move(label), std::move(field)).between(lowest, highest);
}

// The order of the captions matters: a number field stores positions, so moving a caption changes
// what stored numbers mean.
Item options(QString label, Name field, QStringList captions) {
  return Item(
      {.kind = Item::Kind::Options,
       .label = std::move(label),
       .field = std::move(field),
       .options = std::move(captions)});
}

// Without a field, displayWidth takes the size from the bytes given here.
Item shown(QString label, std::function<Value()> value, int bytes) {
  return Item(
      {.kind = Item::Kind::Shown, .label = std::move(label), .value = std::move(value), .width = bytes});
}

// It has no field either, so its id stays empty unless id() names it.
Item button(QString caption, Action action) {
  return Item({.kind = Item::Kind::Button, .label = std::move(caption), .action = std::move(action)});
}

Item group(QString title, Rows rows) {
  return Item({.kind = Item::Kind::Group, .label = std::move(title), .rows = std::move(rows)});
}

Rows operator+(Rows head, const Rows& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

Rows inColumns(const std::vector<Item>& items, int columns) {
  // Rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, holding items 0 3 6, 1 4 and 2 5.
  // Columns must be above zero. Without items there are no rows, and the loop with its modulo does
  // not run.
  Rows rows((items.size() + columns - 1) / columns);
  for (size_t i = 0; i < items.size(); ++i) rows[i % rows.size()].push_back(items[i]);
  return rows;
}

}  // namespace qorin
