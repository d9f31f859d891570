/*
 * Paints the main window's background in layers: a dark ground, five pale flowers, the emblem and
 * the title. Each flower is one blade shape, mapped by a transform that turns from petal to petal
 * and then serves the leaves. The emblem and title are placed from the top by shared constants,
 * from which callers also learn where the free space begins.
 */
#include "shell/screens/logozvt.h"

#include <QApplication>
#include <QPainterPath>

#include "shell/forms/look.h"

namespace qorin {
namespace {

const QColor kGold(232, 196, 118);
constexpr int kLogoTop = 30;
constexpr int kLogoHeight = 150;
constexpr int kTitleGap = 10;
constexpr int kTitleHeight = 64;

/// A petal or leaf of length 1, pointing up from the origin.
QPainterPath blade(qreal breadth) {
  QPainterPath path;
  // Up the right side to the tip at (0, -1), then back down the left. The curve stays inside its
  // control points: a breadth of 0.62 reaches about 0.36 to either side.
  path.cubicTo(breadth * 0.5, -0.25, breadth, -0.72, 0, -1);
  path.cubicTo(-breadth, -0.72, -breadth * 0.5, -0.25, 0, 0);
  return path;
}

// The shapes are taken to the screen's scale before they are drawn: a painter scaled up a hundredfold draws
// the same curves at about half the speed, and this is the first picture of every start.
void paintRhododendron(QPainter& painter, QPointF centre, qreal radius, qreal turn) {
  painter.save();
  painter.setPen(QPen(QColor(255, 226, 236, 110), 0));
  // A point is turned first, then scaled, then moved to the centre, so later calls to rotate turn
  // the petal about the flower's own centre.
  QTransform petal = QTransform().translate(centre.x(), centre.y()).scale(radius, radius).rotate(turn);
  for (int each = 0; each < 5; ++each) {
    painter.fillPath(petal.map(blade(0.62)), QColor(236, 150, 190, 44));
    painter.drawLine(petal.map(QLineF(QPointF(), QPointF(0.1, -0.48))));
    // The radii are not mapped, so they are scaled by hand: a flower of radius 130 gets dots of
    // about 2 pixels.
    painter.drawEllipse(petal.map(QPointF(0.1, -0.5)), 0.016 * radius, 0.016 * radius);
    petal.rotate(72);
  }
  // Five turns of 72 degrees have brought petal back to its start, so the leaves are counted from
  // turn as well.
  QTransform leaf = petal.scale(1.55, 1.55);
  for (qreal angle : {36.0, 144.0}) {
    // The turns add up: the leaves stand at 36 and at 36 + 144 = 180 degrees, each midway between
    // two petals.
    leaf.rotate(angle);
    painter.fillPath(leaf.map(blade(0.26)), QColor(110, 190, 190, 24));
  }
  painter.restore();
}

}  // namespace

void emblem(QPainter& painter, QPointF centre) {
  painter.save();
  painter.translate(centre);
  painter.setPen(QPen(kGold, 3));
  painter.drawEllipse(QPointF(), 66, 66);
  QPainterPath sun;
  sun.addEllipse(QPointF(0, -30), 15, 15);
  painter.fillPath(sun, kGold);
  // The upper edge falls from the ridge to the right tip, the underside runs through (0, 4) to the
  // left tip, and the last curve climbs back to the ridge.
  QPainterPath eaves(QPointF(0, -12));
  eaves.quadTo(20, 10, 52, 0);
  eaves.quadTo(30, 26, 0, 4);
  eaves.quadTo(-30, 26, -52, 0);
  eaves.quadTo(-20, 10, 0, -12);
  painter.fillPath(eaves, Qt::white);
  painter.setPen(QPen(kGold, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(-32, 29, 32, 29);
  painter.drawLine(-20, 40, 20, 40);
  painter.restore();
}

void flowers(QPainter& painter, QSize size) {
  painter.fillRect(QRect({}, size), look::kNavy);
  // Left on at the return, so the emblem and title that logozvt draws next are smoothed too.
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal width = size.width();
  const qreal height = size.height();
  paintRhododendron(painter, {90, height - 90}, 130, 12);
  paintRhododendron(painter, {270, height - 40}, 84, 50);
  paintRhododendron(painter, {50, height - 280}, 62, 100);
  paintRhododendron(painter, {width - 110, height - 70}, 112, -30);
  paintRhododendron(painter, {width - 280, height - 24}, 64, 200);
}

void logozvt(QPainter& painter, QSize size, const QString& company, const QString& system) {
  flowers(painter, size);
  const qreal width = size.width();
  emblem(painter, {width / 2, kLogoTop + kLogoHeight / 2.0});

  QFont title = QApplication::font();
  title.setPixelSize(40);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(
      QRectF(0, kLogoTop + kLogoHeight + kTitleGap, width, kTitleHeight), Qt::AlignCenter, company + system);
}

// 30 + 150 + 10 + 64 = 254, the lower edge of the title's box in logozvt.
int logozvtTitleBottom() { return kLogoTop + kLogoHeight + kTitleGap + kTitleHeight; }

}  // namespace qorin
