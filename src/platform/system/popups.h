#pragma once

namespace qorin {

/// Menus, drop-down lists and tool tips belong to the window that they open over while they show, so that
/// no taskbar lists them as windows of their own. Qt under Windows leaves them without an owner and counts
/// on their being tool windows, which Windows' own taskbar passes over but another shell need not.
/// Nothing to do elsewhere.
void ownPopupsWhileTheyShow();

}  // namespace qorin
