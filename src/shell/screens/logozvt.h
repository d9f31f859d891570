#pragma once

#include <QPainter>

namespace qorin {

/// The bank's emblem, 132 pixels across and centred on the point: the morning sun over a pair of eaves, on
/// water, in gold and white for a dark blue ground. The program's icon is drawn from it too.
void emblem(QPainter& painter, QPointF centre);

/// Rhododendrons on dark blue, filling the size.
void flowers(QPainter& painter, QSize size);

/// Paints the background of the main window: rhododendrons on dark blue, the bank's logo and the title.
void logozvt(QPainter& painter, QSize size, const QString& company, const QString& system);
/// How far down the logo and the title reach.
int logozvtTitleBottom();

}  // namespace qorin
