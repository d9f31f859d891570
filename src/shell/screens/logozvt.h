#pragma once

#include <QPixmap>

namespace qorin {

/// The background of the main window: rhododendrons on dark blue, the bank's logo and the title.
QPixmap logozvt(QSize size, qreal pixelRatio, const QString& company, const QString& system);

}  // namespace qorin
