#pragma once

#include <functional>

class QMenu;
class QWidget;

namespace qorin {

/// Fills the edit pad of the main menu; its commands act on what `target` answers.
void addEditCommands(QMenu& menu, const std::function<QWidget*()>& target);
/// Shows the edit shortcut menu at the mouse pointer.
void editmenu(QWidget& target);

}  // namespace qorin
