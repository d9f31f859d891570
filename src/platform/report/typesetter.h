#pragma once

#include <QFont>
#include <QHash>

#include "platform/report/report.h"

class QPainter;

namespace qorin::report {

/// Measures and paints lines, in points, alike for every device.
class Typesetter {
 public:
  static constexpr qreal kPointsPerMm = 72 / 25.4;
  /// Either side of a cell's text, in units of the letter size.
  static constexpr qreal kPadding = 0.35;

  explicit Typesetter(qreal points);

  /// The text's width in units of the letter size.
  qreal width(QStringView text, bool bold = false) const;
  qreal height(const Line& line, qreal lineWidth) const;
  void paint(QPainter& painter, const Line& line, const QRectF& area) const;

 private:
  qreal pointsOf(const Cell& cell) const { return cell.points > 0 ? cell.points : points_; }
  QStringList wrapped(const Cell& cell, qreal cellWidth) const;
  void paintText(QPainter& painter, const Cell& cell, const QRectF& area) const;

  qreal points_;
  QFont fonts_[2];
  mutable QHash<char16_t, qreal> advances_[2];
};

}  // namespace qorin::report
