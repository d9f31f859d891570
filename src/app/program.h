#pragma once

#include "shell/screens/mainwindow.h"

namespace qorin {

/// From the bare main window to the first login. The window's `onLeft` runs when the program is to
/// end, now or at a later change of user. False when the data could not be opened.
bool startProgram(MainWindow& window);

}  // namespace qorin
