/*
 * Breaks the texts of cells into lines, works out how tall a report line must be, and paints it.
 * Widths are kept in units of the letter size, so one measurement serves every size. Both height()
 * and paint() share the width out by weight and break texts through wrapped(), so a line has to be
 * painted at the width it was measured for, or its texts may break differently and outgrow their
 * height.
 */
#include "platform/report/typesetter.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/report/fonts.h"

namespace qorin::report {
namespace {

// Text is set at one large size and scaled, so that no device's resolution changes the layout.
constexpr int kDesignSize = 100;
constexpr qreal kLeading = 1.3;
constexpr qreal kBaseline = 1.02;
// Keeps a text that exactly fills its cell from wrapping through rounding in the sums.
constexpr qreal kSlack = 0.01;

qreal verticalPadding(const Line& line) { return line.ruling == Ruling::Boxes ? 0.7 : 0.4; }

qreal totalWeight(const Line& line) {
  qreal total = 0;
  for (const Cell& cell : line.cells) total += cell.weight;
  return total;
}

// Chinese text may break between any two characters; runs of these, such as codes and figures, are
// kept whole where possible.
bool isWordCharacter(QChar character) { return character.unicode() < 0x80 && character != u' '; }

qsizetype lastBlank(QStringView text) {
  for (qsizetype at = text.size() - 1; at > 0; --at)
    if (text[at].isSpace()) return at;
  return -1;
}

// Phrases are parted by a wide blank or by two blanks; one blank parts a caption from its figure.
qsizetype lastPhraseBreak(QStringView text) {
  // The search stops before index 0, and a hit moves back to the first blank of its run: "AB  CD"
  // gives 2.
  for (qsizetype at = text.size() - 1; at > 0; --at) {
    if (text[at] != u'\u3000' && !(text[at] == u' ' && text[at - 1] == u' ')) continue;
    while (at > 0 && text[at - 1].isSpace()) --at;
    return at;
  }
  return -1;
}

// Beside Latin letters the font would swap in digits that a PDF cannot name, and a code such as
// A001 could then be neither searched nor copied.
QStringList runs(const QString& line) {
  const auto isLatin = [](QChar character) { return character.script() == QChar::Script_Latin; };
  QStringList result;
  for (QChar character : line) {
    // Digits and signs do not count as Latin, so "A001" becomes "A" and "001".
    if (result.isEmpty() || isLatin(character) != isLatin(result.last().back())) result.emplace_back();
    result.last() += character;
  }
  return result;
}

}  // namespace

Typesetter::Typesetter(qreal points) : points_(points) {
  for (QFont& font : fonts_) {
    font.setFamilies(fonts::page());
    font.setPixelSize(kDesignSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Widths are sums of single characters' advances, which kerning would make untrue for the
    // painted text.
    font.setKerning(false);
  }
  fonts_[1].setBold(true);
}

qreal Typesetter::width(QStringView text, bool bold) const {
  qreal total = 0;
  for (QChar character : text) {
    qreal& advance = advances_[bold][character.unicode()];
    // Zero marks a character not yet measured. The cache is filled from const methods.
    if (advance == 0) advance = QFontMetricsF(fonts_[bold]).horizontalAdvance(character) / kDesignSize;
    total += advance;
  }
  return total;
}

QStringList Typesetter::wrapped(const Cell& cell, qreal cellWidth) const {
  if (!cell.wraps) return cell.text.split(u'\n');
  // Room is counted in letters: a cell 107 points wide at 10 points has 10.7 - 0.7 + 0.01 = 10.01.
  const qreal room = cellWidth / pointsOf(cell) - 2 * kPadding + kSlack;
  QStringList lines;
  for (QString rest : QString(cell.text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n')) {
    // The body runs once even for an empty text, so an empty line still takes up its height.
    do {
      qsizetype end = 0;
      for (qreal used = 0; end < rest.size(); ++end) {
        used += width(QStringView(rest).sliced(end, 1), cell.isBold);
        // At least one character is taken however narrow the cell is, otherwise the loop would
        // never end.
        if (used > room && end > 0) break;
      }
      // Moves the break back to the start of a word it would cut: "票號 AB1234" with room up to
      // "AB12" breaks before "AB1234". A word that fills the line from its start leaves wordStart
      // at 0 and is cut where the room ends.
      qsizetype wordStart = end;
      while (end < rest.size() && wordStart > 0 && isWordCharacter(rest[wordStart]) &&
             isWordCharacter(rest[wordStart - 1])) {
        --wordStart;
      }
      if (wordStart > 0) end = wordStart;
      // Phrases joined by blanks, such as "地址: …　　統一編號: …" or "預收金額 999,999　未收金額 …",
      // break between phrases rather than inside a caption or between a caption and its figure, unless
      // that would leave the line less than half full.
      if (const qsizetype phrase = lastPhraseBreak(QStringView(rest).first(end));
          end < rest.size() && phrase > end / 2) {
        end = phrase;
      } else if (end < rest.size() && !rest[end].isSpace() && !rest[end - 1].isSpace()) {
        const qsizetype blank = lastBlank(QStringView(rest).first(end));
        if (blank > end / 2) end = blank;
      }
      lines << rest.left(end);
      // Trimming drops the blanks at the break, so the next line starts flush and a rest of blanks
      // adds no line.
      rest = rest.mid(end).trimmed();
    } while (!rest.isEmpty());
  }
  return lines;
}

qreal Typesetter::height(const Line& line, qreal lineWidth) const {
  qreal tallest = line.minimumMm * kPointsPerMm;
  const qreal unit = line.cells.empty() ? 0 : lineWidth / totalWeight(line);
  for (const Cell& cell : line.cells) {
    const qsizetype count = wrapped(cell, cell.weight * unit).size();
    // One line at 10 points takes 10 * (1.3 + 0.7) = 20 points in boxes and 17 otherwise. A cell
    // that shrinks instead of wrapping still counts at its full size.
    tallest = std::max(tallest, pointsOf(cell) * (qreal(count) * kLeading + verticalPadding(line)));
  }
  return tallest;
}

void Typesetter::paint(QPainter& painter, const Line& line, const QRectF& area) const {
  if (line.cells.empty()) return;
  const QPen rule(Qt::black, 0.6);
  const qreal unit = area.width() / totalWeight(line);
  QRectF box = area;
  for (const Cell& cell : line.cells) {
    box.setWidth(cell.weight * unit);
    // The shading starts 0.3 points down, half the pen's width, so as not to cover a rule already
    // drawn along the top edge.
    if (cell.isShaded) painter.fillRect(box.adjusted(0, 0.3, 0, 0), QColor(236, 236, 236));
    painter.setPen(rule);
    if (line.ruling == Ruling::Boxes) painter.drawRect(box);
    paintText(painter, cell, box);
    box.moveLeft(box.right());
  }
  painter.setPen(line.ruling == Ruling::Hairline ? QPen(QColor(190, 190, 190), 0.3) : rule);
  if (line.ruling == Ruling::Above) painter.drawLine(area.topLeft(), area.topRight());
  if (line.ruling == Ruling::Below || line.ruling == Ruling::Hairline)
    painter.drawLine(area.bottomLeft(), area.bottomRight());
}

void Typesetter::paintText(QPainter& painter, const Cell& cell, const QRectF& area) const {
  if (cell.text.isEmpty()) return;
  const QStringList lines = wrapped(cell, area.width());
  const qreal padding = kPadding * pointsOf(cell);
  // At least one point, so that a very narrow cell never gives a zero or negative letter size.
  const qreal room = std::max<qreal>(area.width() - 2 * padding, 1);
  // In letters, so room / widest is the size at which the widest line just fits: 40 points for 5
  // letters give 8.
  qreal widest = 0;
  for (const QString& line : lines) widest = std::max(widest, width(line, cell.isBold));
  // A line that may not wrap is made smaller until it fits.
  const qreal size = cell.wraps ? pointsOf(cell) : std::min(pointsOf(cell), room / widest);
  // Negative when the text is taller than the area; a centred text then sticks out equally above
  // and below.
  const qreal spare = area.height() - qreal(lines.size()) * kLeading * size;
  qreal top = area.top() + (cell.align & Qt::AlignTop ? padding : spare / 2);
  painter.setFont(fonts_[cell.isBold]);
  for (const QString& line : lines) {
    const qreal free = room - width(line, cell.isBold) * size;
    const qreal indent = cell.align & Qt::AlignRight ? free : cell.align & Qt::AlignHCenter ? free / 2 : 0;
    painter.save();
    painter.translate(area.left() + padding + indent, top + kBaseline * size);
    // The font is fixed at 100 pixels, so 10-point text is painted at a scale of 0.1, and x below
    // counts in those pixels.
    painter.scale(size / kDesignSize, size / kDesignSize);
    for (qreal x = 0; const QString& run : runs(line)) {
      painter.drawText(QPointF(x, 0), run);
      // Each run starts where the measured widths put it, so splitting a line into runs does not
      // change its length.
      x += width(run, cell.isBold) * kDesignSize;
    }
    painter.restore();
    top += kLeading * size;
  }
}

}  // namespace qorin::report
