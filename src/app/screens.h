#pragma once

#include "shell/screens/mainwindow.h"

namespace qorin {

/// Everything that the menus open, by name.
ScreenList allScreens();

}  // namespace qorin
