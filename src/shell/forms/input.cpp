/*
 * Puts a widget behind a form's item and keeps it in step with the value that its binding reads
 * and writes. makeInput picks the subclass, and the base class drives it through show, typed and
 * setAvailable. Text that is typed only reports itself through typedIn and waits in the widget
 * until commit stores it, while lists, ticks and options hand their pick to the form at once
 * through chosenAtOnce. The base remembers the value last shown, so a refresh redraws only when
 * the stored one differs. The functions at the end work out the texts and widths that boxes need.
 */
#include "shell/forms/input.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyledItemDelegate>

#include "shell/forms/form.h"
#include "shell/forms/look.h"
#include "shell/forms/typing.h"

namespace qorin {
namespace {

constexpr int kWidestBox = 64;
// The role under which QComboBox::addItem files its second argument, so loadChoices can pass the
// description straight in.
constexpr int kDescriptionRole = Qt::UserRole;
// Set on entries that loadChoices adds, but not on one that select() adds for a value outside the
// list; the activated handler tells them apart by it.
constexpr int kValueRole = Qt::UserRole + 1;

// The Disabled group is left alone, so a disabled widget keeps the style's own base colour.
void setBase(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Active, QPalette::Base, colour);
  palette.setColor(QPalette::Inactive, QPalette::Base, colour);
  widget.setPalette(palette);
}

/// A locked box still has to be read.
void keepLegible(QWidget& widget) {
  QPalette palette = widget.palette();
  for (auto role : {QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(70, 78, 92));
  widget.setPalette(palette);
}

void useInputMethod(QWidget& widget, bool on) {
  widget.setAttribute(Qt::WA_InputMethodEnabled, on);
  if (!on) widget.setInputMethodHints(Qt::ImhLatinOnly);
}

class LineEdit : public QLineEdit {
 public:
  LineEdit(int bytes, bool upperCase, QString widest = {})
      : bytes_(bytes), upperCase_(upperCase), widest_(std::move(widest)) {
    // Maximum makes sizeHint the upper limit: the box may shrink as far as minimumSizeHint but
    // does not grow past its field.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override { return {widthFor(bytes_), QLineEdit::sizeHint().height()}; }
  // A field of 60 bytes may shrink to the width of 26, one of 10 stays at 10. A widest_ text still
  // sets the lower limit, so amounts and masks are not cut.
  QSize minimumSizeHint() const override { return {widthFor(std::min(bytes_, 26)), sizeHint().height()}; }
  /// A mask whose separators Delete and Backspace pass over.
  void setMask(QString mask) { mask_ = std::move(mask); }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // Qt gives the focus before it delivers the press, so the flag is ready when mousePressEvent
    // asks for it.
    enteringByMouse_ = event->reason() == Qt::MouseFocusReason;
    // A read-only box keeps the base colour that ShownInput gave it.
    if (!isReadOnly()) setBase(*this, look::kFocus);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    if (!isReadOnly()) setBase(*this, Qt::white);
  }

  void mousePressEvent(QMouseEvent* event) override {
    // The exchange comes first, so a press of either button uses the flag up. Only the click that
    // brings the focus selects the whole text; the next one places the cursor.
    if (std::exchange(enteringByMouse_, false) && event->button() == Qt::LeftButton) return selectAll();
    QLineEdit::mousePressEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    // The keypad's Delete counts as plain; with Ctrl, Shift or Alt the key keeps QLineEdit's own
    // meaning.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
      passOverSeparators(event->key() == Qt::Key_Delete);
    // The validator would raise the letter too, but at the price of the undo history.
    QKeyEvent raised(event->type(), event->key(), event->modifiers(),
                     upperCase_ ? big5::upper(event->text()) : event->text());
    QLineEdit::keyPressEvent(&raised);
    // QLineEdit answers on the copy. Without this, a key that it ignores would look handled and
    // never reach the parent widget.
    event->setAccepted(raised.isAccepted());
  }

 private:
  int widthFor(int bytes) const {
    if (widest_.isEmpty()) return look::textWidth(*this, bytes);
    // What the box's frame and margins take beside the text, as the style measures them.
    const int chrome = QLineEdit::sizeHint().width() - 17 * fontMetrics().horizontalAdvance(u'x');
    return std::max(look::textWidth(*this, bytes), fontMetrics().horizontalAdvance(widest_) + chrome);
  }

  // A separator that is removed comes straight back, so the key would do nothing: it takes the character
  // beyond the separators instead, as in any masked box. A selection of separators alone counts as the
  // cursor at its start; one with a character of the value in it goes as it is.
  void passOverSeparators(bool forward) {
    const QString shown = text();
    // True only where the mask has a separator and the text really shows it. The bounds matter, as
    // the loops below ask for places before the start and past the end.
    const auto isSeparator = [&](qsizetype at) {
      return at >= 0 && at < std::min(shown.size(), mask_.size()) && !isMaskPlace(mask_[at]) &&
             shown[at] == mask_[at];
    };
    // Without a selection the range is empty and the check below passes at once.
    qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    qsizetype to = hasSelectedText() ? from + selectedText().size() : from;
    for (qsizetype at = from; at < to; ++at) {
      if (!isSeparator(at)) return;
    }
    // Only the cursor moves here, which also drops the selection; QLineEdit then deletes. With
    // mask "999-99-999999" and "123-45", Delete at 3 moves to 4 and takes the 4, while Backspace
    // at 4 moves to 3 and takes the 3.
    if (forward) {
      while (isSeparator(to)) ++to;
      setCursorPosition(int(to));
    } else {
      while (isSeparator(from - 1)) --from;
      setCursorPosition(int(from));
    }
  }

  int bytes_;
  bool upperCase_;
  QString widest_;
  QString mask_;
  bool enteringByMouse_ = false;
};

// The Typing object serves twice: as the validator of the keys and, in typed(), as the reader that
// turns the text into a value.
class BoxInput : public Input {
 public:
  BoxInput(Form& form, const Item& item, Binding binding)
      : Input(form, item, std::move(binding)),
        // A width that the screen asks for, or the whole field, holds over the cap on long fields.
        edit_(new LineEdit(item.shownBytes(displayWidth(binding_.field, item), kWidestBox),
                           binding_.field.upperCase, widestShown(binding_.field, item))),
        typing_(new Typing(binding_.field, item, edit_)) {
    setWidget(edit_);
    keepLegible(*edit_);
    edit_->setValidator(typing_);
    edit_->setMask(item->mask);
    if (item->password) edit_->setEchoMode(QLineEdit::Password);
    // What the item says about the input method wins over what its field type suggests.
    useInputMethod(*edit_, item->inputMethod.value_or(typing_->wantsInputMethod()));
    // textEdited comes from the user's edits alone, so the setText in show() does not count as
    // typing.
    QObject::connect(edit_, &QLineEdit::textEdited, &form, [this] { typedIn(); });
  }

  // Text typed back to what was shown is no typing, so commit then stores nothing, though
  // isTouched() stays true.
  bool hasTyping() const override { return edit_->text() != shownText_; }
  void entered() override { edit_->selectAll(); }
  void resumed() override { edit_->end(false); }

 protected:
  // setText consults the validator too, so typing_ is suspended while a stored value goes in.
  void show(const Value& value) override {
    typing_->suspend(true);
    const bool blank = item_->blankZero && value.is<Decimal>() && value.isBlank();
    // Kept even when blank, so that an untouched empty box compares equal and is not committed as
    // input.
    shownText_ = blank ? QString() : displayed(value, binding_.field, item_->mask, form_.yearDigits());
    edit_->setText(shownText_);
    typing_->suspend(false);
    edit_->setAlignment(value.is<Decimal>() ? Qt::AlignRight : Qt::AlignLeft);
    // A text longer than the box then shows its beginning, not its end.
    edit_->setCursorPosition(0);
    // A value that changes while the user is in the box is selected again, as entered() does. The
    // window's focus widget also counts while the window is inactive.
    if (edit_->window()->focusWidget() == edit_) edit_->selectAll();
  }

  Value typed() const override {
    const Value read = typing_->read(edit_->text());
    // Two digits leave the century open, so the date is moved to the one near the form's today.
    return read.is<Date>() && form_.yearDigits() == 2 ? read.date().inCenturyNear(form_.today()) : read;
  }

  // Declared before typing_, which is constructed with it: members are initialised in this order.
  LineEdit* edit_;
  Typing* typing_;
  QString shownText_;
};

class ShownInput : public BoxInput {
 public:
  ShownInput(Form& form, const Item& item, Binding binding) : BoxInput(form, item, std::move(binding)) {
    binding_.writable = [] { return false; };
    edit_->setReadOnly(true);
    // Tab passes it by, but a click still lets the user select and copy the text.
    edit_->setFocusPolicy(Qt::ClickFocus);
    setBase(*edit_, look::kReadOnly);
  }

 protected:
  // isAvailable() is false here throughout, and the base version would disable the box and with it
  // the selecting of its text.
  void setAvailable(bool) override {}
};

class MemoInput : public Input {
 public:
  MemoInput(Form& form, const Item& item, Binding binding)
      : Input(form, item, std::move(binding)), edit_(new QPlainTextEdit) {
    setWidget(edit_);
    edit_->setMinimumSize(look::textWidth(*edit_, 30), edit_->fontMetrics().lineSpacing() * item->lines + 12);
    edit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    QObject::connect(edit_, &QPlainTextEdit::textChanged, &form, [this] { typedIn(); });
  }

  bool hasTyping() const override { return edit_->toPlainText() != shownText_; }

 protected:
  void show(const Value& value) override {
    // Unlike textEdited, textChanged also fires for setPlainText, which would mark the memo as
    // typed in.
    const QSignalBlocker quiet(edit_);
    edit_->setPlainText(value.text());
    // Read back, because the editor normalises line ends: a stored "\r\n" returns as "\n" and
    // would otherwise look like typing.
    shownText_ = edit_->toPlainText();
  }

  Value typed() const override {
    return edit_->toPlainText().removeIf([](QChar c) { return c != u'\n' && big5::hasControl({&c, 1}); });
  }

  // Read-only instead of disabled, so that a long text can still be scrolled and copied.
  void setAvailable(bool available) override {
    edit_->setReadOnly(!available);
    setBase(*edit_, available ? QColor(Qt::white) : look::kReadOnly);
  }

 private:
  QPlainTextEdit* edit_;
  QString shownText_;
};

class SpinInput : public Input {
 public:
  SpinInput(Form& form, const Item& item, Binding binding)
      : Input(form, item, std::move(binding)), spin_(new QSpinBox) {
    setWidget(spin_);
    keepLegible(*spin_);
    useInputMethod(*spin_, false);
    // The range must be set, as spin() does through between(); it is dereferenced unchecked.
    spin_->setRange(item->range->first.toInt(), item->range->second.toInt());
    spin_->setAlignment(Qt::AlignRight);
    spin_->setFocusPolicy(Qt::StrongFocus);
    spin_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin_->setMinimumWidth(look::textWidth(*spin_, 7));
  }

  bool hasTyping() const override { return spin_->value() != shownValue_; }
  void entered() override { spin_->selectAll(); }

 protected:
  void show(const Value& value) override {
    spin_->setValue(value.number().toInt());
    // Read back, because setValue clamps. A stored 120 in a range of 1 to 99 shows 99, and
    // hasTyping() must not take that for the user's input.
    shownValue_ = spin_->value();
  }
  Value typed() const override { return spin_->value(); }

 private:
  QSpinBox* spin_;
  int shownValue_ = 0;
};

/// Shows a choice's description in the open list, beside its code.
class ChoiceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the painted text grows. The entry's own text stays the code, which findText and
    // currentText rely on.
    option->text += "　" + index.data(kDescriptionRole).toString();
  }
};

class ComboBox : public QComboBox {
 public:
  int bytes = 0;
  // Called unchecked, so it must be set before the widget is used: an empty std::function throws.
  Action beforeUse;

  QSize sizeHint() const override {
    return {look::textWidth(*this, bytes) + 22, QComboBox::sizeHint().height()};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
  void showPopup() override {
    beforeUse();
    QComboBox::showPopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Arrows and letters change the entry without opening the list, so it has to be filled before
    // the key is handled.
    beforeUse();
    QComboBox::keyPressEvent(event);
  }
};

// The list is filled at its first use after entered(), through beforeUse. Until then it may hold
// just the value shown.
class ComboInput : public Input {
 public:
  ComboInput(Form& form, const Item& item, Binding binding)
      : Input(form, item, std::move(binding)), combo_(new ComboBox) {
    setWidget(combo_);
    keepLegible(*combo_);
    combo_->bytes = displayWidth(binding_.field, item);
    combo_->beforeUse = [this] { attempt([this] { loadChoices(); }); };
    combo_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Spares Qt from measuring the entries whenever sizeHint asks it for the height.
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setFocusPolicy(Qt::StrongFocus);
    combo_->setMaxVisibleItems(16);
    if (item->editable) makeEditable();
    QObject::connect(combo_, &QComboBox::activated, &form, [this](int index) {
      // The blank entry's value is empty yet valid, so it is stored as such. An entry that
      // select() added has none: its text is the value itself, or under byDescription a
      // description, in which case the present value stays.
      const QVariant offered = combo_->itemData(index, kValueRole);
      chosenAtOnce(offered.isValid()      ? offered.toString()
                   : item_->byDescription ? value()
                                          : combo_->itemText(index));
    });
  }

  // Without typing_ a pick has already gone through chosenAtOnce, so nothing waits for commit.
  bool hasTyping() const override { return typing_ && combo_->currentText() != shownText_; }

  void entered() override {
    loaded_ = false;
    if (typing_) combo_->lineEdit()->selectAll();
  }
  void resumed() override {
    if (typing_) combo_->lineEdit()->end(false);
  }

 protected:
  void show(const Value& value) override {
    // Under byDescription this reads the choices even while the list is not loaded.
    shownText_ = item_->byDescription ? described(item_, form_.database(), value.text()) : value.text();
    select(shownText_);
  }
  Value typed() const override { return combo_->currentText(); }

 private:
  void makeEditable() {
    // Comes first, since the validator and lineEdit() need the edit line that this creates.
    combo_->setEditable(true);
    // Otherwise Enter would add the typed text to the list, and the default completer would finish
    // the user's words.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setValidator(typing_ = new Typing(binding_.field, item_, combo_));
    useInputMethod(*combo_, item_->inputMethod.value_or(typing_->wantsInputMethod()));
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, &form_, [this] { typedIn(); });
  }

  // A stored value that the list does not offer is still shown.
  void select(const QString& text) {
    if (typing_) typing_->suspend(true);
    // Before loading, the value alone is enough to show; loadChoices clears such entries away.
    if (!typing_ && !loaded_ && combo_->findText(text) < 0) combo_->addItem(text);
    combo_->setCurrentIndex(combo_->findText(text));
    if (typing_) {
      // An index of -1 empties the edit line, so the text is set after it.
      combo_->setEditText(text);
      typing_->suspend(false);
    } else if (combo_->currentIndex() < 0 && !text.isEmpty()) {
      // Reached when the loaded list lacks the value. The entry gets no kValueRole.
      combo_->addItem(text);
      combo_->setCurrentIndex(combo_->count() - 1);
    }
  }

  // Only when the list is used: it may hold every customer.
  void loadChoices() {
    // Set before the read, so a read that throws is not repeated at every key but waits for the
    // next entered().
    if (std::exchange(loaded_, true)) return;
    // clear() below wipes the edit line as well, so half-typed text is kept here and put back by
    // select().
    const QString text = combo_->currentText();
    const bool wasSelected = typing_ && combo_->lineEdit()->hasSelectedText();
    Choices choices = item_->choices(form_.database());
    if (item_->withBlank) choices.insert(choices.begin(), Choice());
    combo_->clear();
    int widest = 0;
    for (const Choice& choice : choices) {
      item_->byDescription
          ? combo_->addItem(choice.description)
          : combo_->addItem(choice.value, choice.description);
      combo_->setItemData(combo_->count() - 1, choice.value, kValueRole);
      widest = std::max(widest, big5::width(choice.value + choice.description));
    }
    combo_->setItemDelegate(new ChoiceDelegate(combo_));
    combo_->view()->setMinimumWidth(look::textWidth(*combo_, widest + 6));
    select(text);
    // The first key after entering triggers the load. Without the selection it would add to the
    // old value instead of replacing it.
    if (wasSelected) combo_->lineEdit()->selectAll();
  }

  ComboBox* combo_;
  Typing* typing_ = nullptr;
  QString shownText_;
  bool loaded_ = false;
};

class CheckInput : public Input {
 public:
  CheckInput(Form& form, const Item& item, Binding binding)
      : Input(form, item, std::move(binding)), tick_(new QCheckBox(item->label)) {
    setWidget(tick_);
    // makeInput sends flag fields here even when the item is only shown, so such a tick is locked.
    if (item->kind == Item::Kind::Shown) binding_.writable = [] { return false; };
    // clicked is not emitted by setChecked, so show() does not come back as a choice.
    QObject::connect(tick_, &QCheckBox::clicked, &form, [this](bool ticked) { chosenAtOnce(ticked); });
  }

 protected:
  void show(const Value& value) override { tick_->setChecked(value.flag()); }

 private:
  QCheckBox* tick_;
};

class OptionsInput : public Input {
 public:
  OptionsInput(Form& form, const Item& item, Binding binding) : Input(form, item, std::move(binding)) {
    setWidget(new QWidget);
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins({});
    for (int index = 0; index < item->options.size(); ++index) {
      auto* option = new QRadioButton(item->options[index]);
      layout->addWidget(buttons_.emplace_back(option));
      QObject::connect(
          option, &QRadioButton::clicked, &form, [this, index] { chosenAtOnce(valueAt(index)); });
    }
    // The container stands for the group; its focus proxy passes the focus on to one of the
    // buttons.
    widget()->setFocusPolicy(Qt::StrongFocus);
    widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

 protected:
  void show(const Value& value) override {
    // Takes the focus when no option matches the value. There must be at least one option.
    QWidget* focused = buttons_.front();
    for (int index = 0; QRadioButton * option : buttons_) {
      // An exclusive group cannot be left with no option chosen.
      option->setAutoExclusive(false);
      option->setChecked(value == valueAt(index++));
      if (option->isChecked()) focused = option;
    }
    for (QRadioButton* option : buttons_) option->setAutoExclusive(true);
    widget()->setFocusProxy(focused);
  }

 private:
  // Showing and storing both go through here, so they agree: index 1 is 2 in a number field and
  // the second caption in a text field.
  Value valueAt(int index) const {
    return binding_.field.type == FieldType::Number ? Value(index + 1) : Value(item_->options[index]);
  }

  std::vector<QRadioButton*> buttons_;
};

class ButtonInput : public Input {
 public:
  // value() needs a getter to call. No setter is given, since a press goes to the form and nothing
  // is stored.
  ButtonInput(Form& form, const Item& item) : Input(form, item, {.get = [] { return Value(); }}) {
    auto* button = new QPushButton(item->label);
    setWidget(button);
    // In a dialog, Enter would otherwise press the button.
    button->setAutoDefault(false);
    button->setShortcut({});  // The form finds access keys itself, ahead of the menu's.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(item->label) + 12);
    QObject::connect(button, &QPushButton::clicked, &form, [this] { pressed(); });
  }

 protected:
  void show(const Value&) override {}
};

}  // namespace

Input::Input(Form& form, Item item, Binding binding)
    : form_(form), item_(std::move(item)), binding_(std::move(binding)) {}

// Subclasses call this in their constructors; widget_ is null before, and refresh() needs it.
void Input::setWidget(QWidget* widget) {
  widget_ = widget;
  widget_->setAccessibleName(item_->label.isEmpty() ? id().text() : plainLabel(item_->label));
  widget_->setObjectName(id().text());
}

bool Input::isAvailable() const {
  if (item_->writes && form_.isReadOnly()) return false;
  // A test that was not given counts as passed.
  return (!binding_.writable || binding_.writable()) && (!item_->enabledWhen || item_->enabledWhen());
}

void Input::setAvailable(bool available) { widget_->setEnabled(available); }

void Input::refresh() {
  const Value current = value();
  // An empty shown_, as at first or after chosenAtOnce, differs from any value and so forces a
  // show.
  if (current != shown_) show(*(shown_ = current));
  setAvailable(isAvailable());
}

void Input::discardTyping() {
  changed_ = typed_ = false;
  // Shown without comparing: the stored value is the same, only the text in the box differs.
  show(*(shown_ = value()));
}

void Input::choose(const Value& chosen) {
  const Value before = value();
  // If the setter throws, nothing below runs, so the typed text and shown_ stay as they were.
  binding_.set(chosen);
  // Read back, as the setter may store something other than it was given.
  show(*(shown_ = value()));
  // An earlier change is kept until takeChange() asks, even if this value equals the one before.
  changed_ = changed_ || *shown_ != before;
}

void Input::commit() {
  // Untouched boxes store nothing, so a value displayed in shortened form is not written back
  // shortened.
  if (hasTyping()) choose(typed());
}

void Input::chosenAtOnce(const Value& chosen) {
  form_.change(*this, chosen);
  // The widget already shows the pick. If the value did not follow, only a forced show sets the
  // widget right.
  shown_.reset();
  form_.refresh();
}

void Input::pressed() { form_.press(*this); }

void Input::typedIn() {
  // Set first, so that the form finds isTouched() true when it is told.
  typed_ = true;
  form_.typing();
}

std::unique_ptr<Input> makeInput(Form& form, const Item& item, Binding binding) {
  using Kind = Item::Kind;
  if (item->kind == Kind::Button) return std::make_unique<ButtonInput>(form, item);
  // Ahead of the switch, because a flag field becomes a tick whatever the item's kind.
  if (binding.field.type == FieldType::Flag)
    return std::make_unique<CheckInput>(form, item, std::move(binding));
  switch (item->kind) {
    case Kind::Box: return std::make_unique<BoxInput>(form, item, std::move(binding));
    case Kind::Memo: return std::make_unique<MemoInput>(form, item, std::move(binding));
    case Kind::Spin: return std::make_unique<SpinInput>(form, item, std::move(binding));
    case Kind::Combo: return std::make_unique<ComboInput>(form, item, std::move(binding));
    case Kind::Options: return std::make_unique<OptionsInput>(form, item, std::move(binding));
    case Kind::Shown: return std::make_unique<ShownInput>(form, item, std::move(binding));
    // Captions, groups and custom widgets end here, and so does a check over a field that is no
    // flag.
    default: throw std::logic_error("not an input: " + item->label.toStdString());
  }
}

QString displayed(const Value& value, const Field& field, const QString& mask, int yearDigits) {
  if (value.is<Date>()) return value.date().toString(yearDigits);
  // A moment shows its day as the dates beside it do.
  if (value.is<QDateTime>() && value.time().isValid())
    return Date(value.time().date()).toString(yearDigits) + value.time().toString(" HH:mm:ss");
  if (!value.is<QString>()) return field.printed(value);
  // Trimmed before masking, so that separators follow real characters only. The isEmpty test ends
  // the loop when nothing is left.
  QString text = value.text();
  // A text that is filled up with full-width blanks would leave no room to type in its box.
  while (big5::isBlank(text.right(1)) && !text.isEmpty()) text.chop(1);
  return masked(text, mask);
}

QString masked(QString text, const QString& mask) {
  // Both sizes are read afresh, since the text grows: "123456" in "999-99-999999" becomes
  // "123-456", then "123-45-6". No separator is added after the last character.
  for (qsizetype at = 0; at < std::min(mask.size(), text.size()); ++at) {
    if (!isMaskPlace(mask[at])) text.insert(at, mask[at]);
  }
  return text;
}

QString described(const Item& combo, Database& database, const QString& value) {
  const Choices choices = combo->choices(database);
  // With duplicate values the first entry's description wins.
  const auto found = std::ranges::find(choices, value, &Choice::value);
  return found == choices.end() ? value : found->description;
}

namespace {

// Separators and the point are half as wide as digits.
int amountBytes(int digits, const Field& field) {
  // The commas' half bytes are rounded up: 4 digits have one comma and take 5 bytes, 7 digits have
  // two and take 8. The point adds nothing.
  return digits + field.decimals + (field.separators ? (digits + 2) / 6 : 0);
}

}  // namespace

// The item's width beats the mask, and the mask beats the field. An amount of 9 digits and 2
// decimals with separators gives 9 + 2 + 1 = 12.
int displayWidth(const Field& field, const Item& item) {
  if (item->width > 0) return item->width;
  if (!item->mask.isEmpty()) return int(item->mask.size());
  if (field.type != FieldType::Number) return field.width;
  return amountBytes(item->integerDigits > 0 ? item->integerDigits : field.integerDigits(), field);
}

QString widestShown(const Field& field, const Item& item) {
  if (!item->mask.isEmpty()) return item->mask;
  // A worked-out figure is an amount when it has decimals.
  if (field.type != FieldType::Number && (field.type != FieldType::Text || field.decimals == 0)) return {};
  int digits = item->integerDigits > 0 ? item->integerDigits : field.integerDigits();
  // For width 12 with 2 decimals and separators, 9 digits take 12 and 10 would take 14, so it
  // stops at 9. One digit is the least.
  if (item->integerDigits == 0 && item->width > 0) {
    // As many digits as the width that the screen asks for holds.
    for (digits = 1; amountBytes(digits + 1, field) <= item->width;) ++digits;
  }
  QString widest(digits, u'8');
  // From the right, so that places still to come do not shift; stopping above 0 avoids a leading
  // comma. Nine digits and 2 decimals end as "-888,888,888.88".
  for (qsizetype at = widest.size() - 3; field.separators && at > 0; at -= 3) widest.insert(at, u',');
  if (field.decimals > 0) widest += u'.' + QString(field.decimals, u'8');
  return u'-' + widest;
}

QString plainLabel(const QString& label) {
  // An access key in parentheses goes whole: "Save(&S)" gives "Save". Blanks between words go too,
  // so "Sold to:" gives "Soldto".
  static const QRegularExpression decoration("\\(&.\\)|[&\\s\\x{3000}]|:$");
  return QString(label).remove(decoration);
}

}  // namespace qorin
