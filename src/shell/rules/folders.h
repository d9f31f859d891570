#pragma once

#include <QDir>
#include <functional>

#include "shell/rules/progress.h"

/// Work on whole database folders.
namespace qorin {

/// The whole text of a small file, or `missing` when there is none.
QString textOfFile(const QString& path, const QString& missing);
/// From the folder's version.txt; "000" without one.
QString versionOf(const QDir& folder);
bool isContainer(const QString& fileName);
/// The files that lie directly in the folder, without hidden ones and SQLite's journals.
QStringList plainFiles(const QDir& folder);

/// A container is copied as a consistent snapshot. An earlier copy is replaced only by a whole one.
/// A failure to write names the copy as `shownAs`, when it is given.
/// A container's copy moves the bar of `progress` as it goes.
void copyFile(const QString& source, const QString& target, const QString& shownAs = {},
              Progress* progress = nullptr);
void copydir(const QDir& srcdir, const QDir& tardir, Progress& progress);
/// Removes the folder with all that it holds.
void deldir(const QString& path);

/// Has `fill` build a folder's successor beside it, then puts that in its place. Interrupted at any
/// moment, finishReplacing() leaves the old folder or the new one, whole.
void replaceFolder(const QString& path, const std::function<void(const QDir&)>& fill);
bool isBeingReplaced(const QString& path);
void finishReplacing(const QString& path);

}  // namespace qorin
