#pragma once

#include <QStringList>
#include <optional>

#include "platform/store/database.h"

class QWidget;

/// The words in which a screen describes itself. Widths, masks and upper-casing come from the field.
namespace qorin {

using Action = std::function<void()>;
using Test = std::function<bool()>;
/// Given what the box holds, answers what the user picked for it, or nothing.
using Picker = std::function<std::optional<Value>(const Value& current)>;

/// What runs when a box is left. Answering false keeps the focus; answering nothing lets it go.
class Rule {
 public:
  Rule() = default;
  template <std::invocable Body>
  Rule(Body body) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
      body_ = [body]() mutable { return body(), true; };
    } else {
      body_ = std::move(body);
    }
  }
  bool operator()() const { return !body_ || body_(); }

 private:
  Test body_;
};

struct Choice {
  QString value;
  QString description;  ///< A second column in the open list.
};
using Choices = std::vector<Choice>;

class Item;
/// Rows of items. Labels and inputs line up in columns; an item without a label sits beside the one
/// before it, and the last of a row may reach to the right edge.
using Rows = std::vector<std::vector<Item>>;

class Item {
 public:
  enum class Kind { Box, Memo, Spin, Combo, Check, Options, Shown, Button, Caption, Group, Custom };

  struct Description {
    Kind kind = Kind::Custom;
    QString label;
    Name field;
    Name id;
    Rule onLeave;
    Action onEnter;
    Action onChange;
    Action onTyped;
    Action onChoose;
    Action onReturn;
    Action action;
    Test enabledWhen;
    Picker picker;
    bool sendtabkey = false;
    Name nextfocus;
    std::function<Value()> value;
    std::function<Choices(Database&)> choices;
    QStringList options;
    bool editable = false;
    bool withBlank = false;
    bool byDescription = false;
    bool keyBox = false;
    bool tabStop = true;
    bool writes = false;
    bool cancels = false;
    bool password = false;
    bool setting = false;
    std::optional<bool> inputMethod;
    QString mask;
    int width = 0;
    bool wholeWidth = false;
    bool blankZero = false;
    int lines = 0;
    int integerDigits = 0;
    int decimals = 0;
    std::optional<std::pair<Decimal, Decimal>> range;
    Rows rows;
    QWidget* widget = nullptr;
  };

  explicit Item(Description description) : description_(std::move(description)) {}
  /// A grid, or a widget of the screen's own. The form takes it over.
  Item(QWidget* widget) : description_{.widget = widget} {}

  const Description* operator->() const { return &description_; }

  /// Runs each time the box is left, changed or not, with the typed value in the row.
  Item onLeave(Rule rule) const;
  /// Runs when the user has changed the value: at once for lists and ticks, on leaving for boxes.
  Item onChange(Action action) const;
  /// Runs on leaving a box that the user typed in, even the same value; not for what a lookup filled.
  Item onTyped(Action action) const;
  /// Runs at each pick from a list, also of the entry that it showed already.
  Item onChoose(Action action) const;
  Item onEnter(Action action) const;
  /// Enter in this box runs the action, after the rule, instead of moving on: for search boxes.
  Item onReturn(Action action) const;
  /// Asked at every refresh.
  Item enabledWhen(Test test) const;

  /// F1, a double click and a small button beside the box run the picker.
  Item lookup(Picker picker) const;
  /// After a pick the box is left, so that its rule runs, and the focus moves on.
  Item sendtabkey() const;
  Item nextfocus(Name item) const;

  /// The entries of a combo, read afresh each time it is entered.
  Item offering(Name table, Name value, Name description = {}) const;
  Item offering(const QStringList& values) const;
  Item offering(std::function<Choices()> choices) const;
  /// The combo also takes typed text.
  Item editable() const;
  /// The combo begins with a blank entry.
  Item withBlank() const;
  /// The combo shows its entries' descriptions alone, and stores their values.
  Item byDescription() const;

  /// Bound to that field of the settings row, and stored at once.
  Item setting() const;
  /// Unavailable while the screen's right is read-only. Inputs bound to stored data need not say so.
  Item writes() const;
  /// A button that acts without leaving the box, so that no rule can block it.
  Item cancels() const;
  /// Tab and Enter pass it by; the Up and Down keys reach it.
  Item noTab() const;
  /// The name by which focus() finds it, when not its field's.
  Item id(Name name) const;

  /// "999-99-999999": digits only, shown with the other characters, which are not stored. An X in the
  /// place of each 9 takes letters too.
  Item mask(QString mask) const;
  Item password() const;
  /// By default on for free text, off for codes, amounts and dates.
  Item inputMethod(bool on) const;
  /// Takes fewer digits before the point than the field could.
  Item digits(int integerDigits) const;
  Item between(Decimal lowest, Decimal highest) const;
  /// The decimal places of a computed number.
  Item decimals(int places) const;
  /// Zero shows as an empty box: for a number that zero leaves unset.
  Item blankZero() const;
  /// In Big5 bytes, when not the field's.
  Item width(int bytes) const;
  /// As wide as the whole field, even where boxes or columns of long fields stop short of it.
  Item wholeWidth() const;
  /// The Big5 bytes shown of a field of the given width, where boxes or columns usually stop at `widest`.
  int shownBytes(int fieldBytes, int widest) const;

 private:
  template <typename Member, typename Setting>
  Item with(Member Description::*member, Setting setting) const {
    Item changed = *this;
    changed.description_.*member = std::move(setting);
    return changed;
  }

  Description description_;
};

/// A text, amount or date, as the field's type says. The field is one of the form's own variables
/// or, failing that, of the row being edited.
Item box(QString label, Name field);
/// The box of the row's key: checked on leaving, and focused on a new row.
Item keyBox(QString label, Name field);
Item memo(QString label, Name field, int lines = 4);
Item spin(QString label, Name field, int lowest, int highest);
Item combo(QString label, Name field);
Item check(QString label, Name field);
/// A number field holds the option's position from 1, a text field its caption.
Item options(QString label, Name field, QStringList captions);
/// Read-only: a field, or a value worked out at every refresh.
Item shown(QString label, Name field);
Item shown(QString label, std::function<Value()> value, int bytes = 20);
/// "&" marks the access key.
Item button(QString caption, Action action);
/// A hint or a unit.
Item caption(QString text);
/// A frame around further rows; without a title, only a block of its own.
Item group(QString title, Rows rows);

/// A field's name as the label of its box.
inline QString labelOf(const Name& field) { return field.text() + u':'; }
Rows operator+(Rows head, const Rows& tail);
/// The items in rows of so many, running down each column first.
Rows inColumns(const std::vector<Item>& items, int columns);

}  // namespace qorin
