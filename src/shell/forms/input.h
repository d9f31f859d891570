#pragma once

#include "shell/forms/item.h"

namespace qorin {

class Form;

/// Where an input's value lives.
struct Binding {
  Field field;
  std::function<Value()> get;
  std::function<void(const Value&)> set;
  Test writable;  ///< Always, when not given.
};

/// An item at work: its widget, kept in step with its value. Screens never meet one.
class Input {
 public:
  Input(Form& form, Item item, Binding binding);
  virtual ~Input() = default;

  const Item& item() const { return item_; }
  Name id() const { return item_->id.isEmpty() ? item_->field : item_->id; }
  /// What takes the focus.
  QWidget* widget() const { return widget_; }
  bool isAvailable() const;
  Value value() const { return binding_.get(); }
  /// What the box holds now, stored or not.
  Value held() const { return hasTyping() ? typed() : value(); }

  /// Shows the value and the enabled state. Text being typed stays unless the value has changed.
  void refresh();
  /// Stores a value that the user chose.
  void choose(const Value& value);
  /// Stores what was typed. Bad input is refused and stays in the box.
  void commit();
  /// Whether the user changed the value since this was last asked.
  bool takeChange() { return std::exchange(changed_, false); }
  /// The same for typing in the box, whatever came of it.
  bool takeTyped() { return std::exchange(typed_, false); }
  /// The user has typed or picked something since coming in.
  bool isTouched() const { return typed_ || changed_; }
  void discardTyping();

  virtual bool hasTyping() const { return false; }
  /// The user has come into the box.
  virtual void entered() {}
  /// Back in the box after a notice: its value stays as it was, with the cursor at its end, so that
  /// what the user types next adds to it rather than replaces it unseen.
  virtual void resumed() {}

 protected:
  void setWidget(QWidget* widget);
  /// For lists and ticks, whose change acts at once.
  void chosenAtOnce(const Value& value);
  void pressed();
  void typedIn();
  virtual void show(const Value& value) = 0;
  virtual Value typed() const { return value(); }
  virtual void setAvailable(bool available);

  Form& form_;
  Item item_;
  Binding binding_;

 private:
  QWidget* widget_ = nullptr;
  std::optional<Value> shown_;
  bool changed_ = false;
  bool typed_ = false;
};

std::unique_ptr<Input> makeInput(Form& form, const Item& item, Binding binding);

/// A place that the value fills, as against a separator.
inline bool isMaskPlace(QChar character) { return character == u'9' || character == u'X'; }
/// The mask's other characters put between the text's, as far as the text reaches: 888-0 for "XXX-XXXX".
QString masked(QString text, const QString& mask);
/// A value as screens show it, in a box or a grid.
QString displayed(const Value& value, const Field& field, const QString& mask, int yearDigits);
/// What a combo that goes byDescription() shows for the value: the value itself, if it is not offered.
QString described(const Item& combo, Database& database, const QString& value);
/// The bytes that such a text can take.
int displayWidth(const Field& field, const Item& item);
/// The widest text of an amount, with every digit, separator and the sign, or the mask that a box
/// shows; empty for other boxes. Its letters, not its bytes, say how wide the box must be.
QString widestShown(const Field& field, const Item& item);
/// A label without its colon, padding and access key: the accessible name.
QString plainLabel(const QString& label);

}  // namespace qorin
