/*
 * Turns two tables of edit commands into menu actions, and a triggered action hands its table
 * entry to run(), which applies it to a text box. The main menu's pad asks its callback for the
 * widget each time an action fires, so it can follow the focus. The shortcut menu is tied to one
 * widget and lasts for one call.
 */
#include "shell/forms/editcommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <span>

namespace qorin {
namespace {

/// One without a prompt is a separator.
struct Command {
  const char* prompt;
  // Invoked by name, so it must be a slot of both QLineEdit and QPlainTextEdit; null makes run()
  // delete the selection itself.
  const char* slot;
  const char* key;
  const char* message;
};

constexpr Command kPad[] = {
    {"&1.還原", "undo", "Ctrl+Z", "Undoes the last command or action"},
    {"&2.重覆", "redo", "Ctrl+R", "Repeats the last command or action"},
    {},
    {"&3.剪下", "cut", "Ctrl+X", "Removes the selection and places it onto the Clipboard"},
    {"&4.複製", "copy", "Ctrl+C", "Copies the selection onto the Clipboard"},
    {"&5.貼上", "paste", "Ctrl+V", "Pastes the contents of the Clipboard"},
    {},
    {"&6.全選", "selectAll", "Ctrl+A", "Selects all text or items in the current window"},
};

constexpr Command kShortcutMenu[] = {
    {"復原(&U)", "undo", "Ctrl+Z", "復原上一次的命令或操作"},
    {"重複(&D)", "redo", "Ctrl+R", "重複上一次的命令或操作"},
    {},
    {"剪下(&T)", "cut", "Ctrl+X", "移除選定內容並將其存入剪貼簿"},
    {"複製(&C)", "copy", "Ctrl+C", "將選定內容複製到剪貼簿中"},
    {"貼上(&P)", "paste", "Ctrl+V", "貼上剪貼簿中的內容"},
    {},
    {"全部選定(&L)", "selectAll", "Ctrl+A", "選定目前作用視窗中的所有文字或項目"},
    {},
    {"清除(&A)", nullptr, "", "移除選定內容並且不將其存入剪貼簿"},
};

void run(const Command& command, QWidget* target) {
  // A combo box that is not editable has no line edit: target turns null, both casts fail and
  // nothing runs.
  if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
  auto* memo = qobject_cast<QPlainTextEdit*>(target);
  if (command.slot && (memo || qobject_cast<QLineEdit*>(target)))
    QMetaObject::invokeMethod(target, command.slot);
  // textCursor() answers a copy, but removing through it still edits the document.
  if (!command.slot && memo) memo->textCursor().removeSelectedText();
}

void fill(QMenu& menu, std::span<const Command> commands, const std::function<QWidget*()>& target) {
  for (const Command& command : commands) {
    if (!command.prompt) {
      menu.addSeparator();
      continue;
    }
    // The action refers to its entry, so `commands` must outlive the menu, as the static tables
    // do; `target` is copied.
    QAction* action = menu.addAction(
        command.prompt, QKeySequence(command.key), [&command, target] { run(command, target()); });
    action->setStatusTip(command.message);
  }
}

}  // namespace

void addEditCommands(QMenu& menu, const std::function<QWidget*()>& target) { fill(menu, kPad, target); }

void editmenu(QWidget& target) {
  QMenu menu(&target);
  fill(menu, kShortcutMenu, [&target] { return &target; });
  // Blocks until the menu closes, so the local menu and the captured reference last long enough.
  menu.exec(QCursor::pos());
}

}  // namespace qorin
