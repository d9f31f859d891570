#pragma once

#include <QPainter>

namespace qorin {

/// Paints the background of the main window: rhododendrons on dark blue, the bank's logo and the title.
void logozvt(QPainter& painter, QSize size, const QString& company, const QString& system);
/// How far down the logo and the title reach.
int logozvtTitleBottom();

}  // namespace qorin
