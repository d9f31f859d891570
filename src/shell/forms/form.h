#pragma once

#include <QWidget>

#include "platform/report/report.h"
#include "shell/forms/context.h"
#include "shell/forms/frmbar.h"
#include "shell/forms/item.h"
#include "shell/forms/messages.h"

class QBoxLayout;
class QKeyEvent;
class QTabWidget;

namespace qorin {

class Grid;
class Input;
struct Binding;

/// A screen or dialog: a description of its items plus its own rules. The same form can be opened as
/// a window inside the main window (Desktop::open) or run as a modal dialog (exec).
///
/// Leaving a box is one mechanism. On Tab, Enter, a click elsewhere or an access key, what was typed
/// is stored and the box's rule runs, once, before anything else acts. A message, a lookup or a switch
/// of windows is not leaving, and neither Esc nor a button that cancels() is ever blocked.
///
/// Whatever a rule or button throws is shown to the user, and the form is refreshed after each.
class Form : public QWidget {
 public:
  struct Settings {
    QString caption;
    int 使用權限系統編碼 = 0;  ///< While this right is read-only, nothing that writes is available.
    Fields variables;          ///< The form's own values, which boxes bind to by name.
    bool closeBox = true;
    bool setcentury = false;  ///< Dates follow the setting for two-digit years.
    bool maxButton = true;
    bool onlyButtonsClose = false;  ///< No close box, and Esc does nothing: the form's buttons close it.
  };

  Form(Context& context, Settings settings);
  ~Form() override;

  /// Where a modal dialog stands: centred in `area` of the screen when one is given (rising over what lies
  /// above it where it is taller) and over the window in front otherwise; and, where the screen has room,
  /// leaving `inView` uncovered (what placeOf() answers).
  struct Place {
    std::optional<QRect> area;
    QRect inView;
  };
  /// Runs the form as a modal dialog. True when it was closed by accept().
  bool exec(const Place& place = {});
  /// Where the boxes of those items, by field or id, are on the screen: what a dialog that the form
  /// opens may be asked to leave in view.
  QRect placeOf(const std::vector<Name>& items) const;

  Context& context() const { return context_; }
  Workstation& station() const { return context_.station; }
  Database& database() const { return station().database(); }
  const System& osystem() const { return station().osystem; }
  Date today() const { return station().today(); }
  int right() const { return settings_.使用權限系統編碼; }
  bool isReadOnly() const { return osystem().sys(right()) != Access::Full; }
  int yearDigits() const { return settings_.setcentury && !osystem().centuryon ? 2 : 4; }

  Row& vars() { return variables_; }
  const Row& vars() const { return variables_; }
  /// Shows every value and enabled state anew.
  void refresh();
  /// Puts the focus on the item of that field or id, turning to its page. No rule runs.
  void focus(const Name& item);
  /// Stores what was typed and runs the rule of the box. False when the box keeps the focus.
  bool leave();

  /// Offers the report through the output dialog. True only when it was printed to the end.
  /// Offers the rows that `gather` answers in the output dialog. They are gathered as a long job.
  bool fnprint(const report::Report& report, const std::function<RowSet()>& gather, int copies = 1);
  /// The same for rows on hand.
  bool fnprint(const report::Report& report, const RowSet& rows, int copies = 1);

  /// Closes the form, answering true; asks nothing.
  void accept() { finish(true); }
  /// Closes the form, answering false, if mayClose() agrees.
  void cancel();
  /// Esc, or the window's close: cancels, unless only the form's own buttons close it.
  void dismiss();
  /// Whether it may close now, asking what its own exit asks. When not, it is as it was.
  bool agreesToClose();

  // For the window that holds the form.
  bool hasCloseBox() const { return settings_.closeBox && !settings_.onlyButtonsClose; }
  bool hasMaxButton() const { return settings_.maxButton; }
  /// Holds a grid that asks room for all its columns, however wide: its window takes the whole room
  /// that it is given, in height as in width.
  bool takesWholeRoom() const;
  /// Completes the form before it is shown; `close` removes its window.
  void prepare(Action close);
  /// After it is shown.
  void start();
  void finish(bool accepted);
  /// The user has come back from another screen, which may have changed stored data.
  virtual void reactivated() {}
  /// The code of some form is on its way: a rule, a button or a key, perhaps waiting on a dialog that
  /// it opened. No screen can be taken away from under it meanwhile.
  static bool isAnyAtWork() { return atWork_ > 0; }

 protected:
  /// Adds rows below what the form holds so far.
  void content(const Rows& rows);
  /// Adds a page to the form's page frame and answers its position.
  int page(const QString& title, const Rows& rows);
  /// The row of buttons at the foot.
  void buttons(const std::vector<Item>& items);
  Item okButton(Action action, const QString& caption = "確定(&Y)");
  Item cancelButton(const QString& caption = "取消(&C)");
  /// A key that works wherever the focus is, such as F7. The box is left first.
  void onKey(int key, Action action);

  /// For a widget of the screen's own: acts as a button does, after leaving the box.
  void run(const Action& action);

  int currentPage() const;
  void showPage(int position);
  void setPageEnabled(int position, bool enabled);
  /// A read-only box with a field of the row of `table` whose key is what `key` answers.
  Item relativefield(const QString& label, const Name& table, std::function<Values()> key, const Name& field);

  /// The form has been described and is about to be shown.
  virtual void completed() {}
  /// The form is on view.
  virtual void opened() {}
  /// May ask and refuse. A form closes right after it agreed, unless another form keeps the user.
  virtual bool mayClose() { return true; }
  /// Runs however the form closes, also when a change of user closes it.
  virtual void closed() {}
  /// Before each refresh.
  virtual void refreshing() {}
  /// The user changed a value, or a rule or button has run.
  virtual void edited() {}
  virtual void pageChanged(int /*position*/) {}
  /// The user types; the value is not stored yet.
  virtual void typing() {}
  /// Where the value of an item lives that is neither a variable nor a setting.
  virtual Binding bindField(const Item& item);
  /// The focus has come to the box of that field, or, with none, to a button, a grid or the form.
  virtual void focusTaken(const Name& /*field*/) {}
  /// Runs before the item's own rule.
  virtual bool beforeRule(const Item& /*item*/) { return true; }

  /// The field whose box holds text that is not stored yet, if any.
  Name fieldBeingTyped() const;
  /// What the box that has the focus holds so far, for a search that follows each key.
  Value valueBeingTyped() const;
  /// The box that has the focus holds a value that its rule has not let go.
  bool isValueRefused() const { return current_ && current_ == unreleased_; }
  /// Forgets what is being typed; the box has not been left.
  void discardTyping();
  void focusFirst();

 private:
  friend class FormLayout;
  friend class FormEvents;
  friend class Grid;
  friend class Input;

  Input& addInput(const Item& item, Binding binding);
  Binding bind(const Item& item);
  Input* inputAt(const QWidget* widget) const;
  Grid* gridAt(QWidget* widget) const;

  bool act(const Action& action);
  void press(Input& button);
  void change(Input& input, const Value& value);
  void lookUp(Input& input);
  bool leaveBox();
  /// The user acts in this widget: whatever had the focus before is left. False when it refuses.
  bool moveTo(QWidget* widget);
  void enter(Input* input);
  void giveFocus(QWidget* widget);
  enum class Reach { TabStops, EveryInput };
  void tab(QWidget* from, bool forward, Reach reach = Reach::TabStops);
  /// A grid on the way that refuses the user with a notice sends them back to `back`, or else to `from`.
  void focusNeighbour(QWidget* from, bool forward, Reach reach = Reach::TabStops, QWidget* back = nullptr);
  void turnPage(int position);

  static void watchEvents();
  bool handle(QWidget* widget, QEvent* event);
  bool handleKey(QWidget* widget, const QKeyEvent& key);
  bool handleClick(QWidget* widget, QEvent* event);
  Input* buttonWithAccessKey(const QKeyEvent& key) const;

  static int atWork_;
  /// For as long as the form's code runs.
  struct AtWork {
    AtWork() { ++atWork_; }
    ~AtWork() { --atWork_; }
    AtWork(const AtWork&) = delete;
    AtWork& operator=(const AtWork&) = delete;
  };

  struct Stop {
    QWidget* widget;
    bool byTab;
  };

  Context& context_;
  Settings settings_;
  Row variables_;
  QBoxLayout* body_;
  QTabWidget* pages_ = nullptr;
  std::vector<std::unique_ptr<Input>> inputs_;
  std::vector<Grid*> grids_;
  std::vector<Stop> stops_;
  std::vector<Action> followers_;
  std::map<int, Action> keys_;
  Action close_;
  Input* current_ = nullptr;
  Input* unreleased_ = nullptr;
  Grid* actgrid_ = nullptr;
  int focusMoves_ = 0;
  bool leaving_ = false;
  bool placingFocus_ = false;
  bool refreshing_ = false;
  bool open_ = false;
  bool accepted_ = false;
};

/// The plain modal dialogs are forms like any other.
using bsform = Form;

/// The form in a frame that scrolls to every box while the window is smaller than the form can be,
/// as on a small or much enlarged screen. The frame owns the form.
QWidget* scrollable(Form& form);

}  // namespace qorin
