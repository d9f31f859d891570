/*
 * Builds the values that describe a report: cells, lines, columns and the texts of a selection. A
 * modifier copies the object it is called on, changes one member and returns the copy, so calls
 * can be chained and the original stays as it was. The free functions make the common kinds of
 * cell and gather them into lines. Nothing is measured here: a cell's weight is only a share,
 * which the typesetter turns into points.
 */
#include "platform/report/report.h"

namespace qorin::report {
namespace {

constexpr qreal kSignatureMm = 18;

template <typename Described, typename Member, typename Setting>
Described with(Described described, Member Described::*member, Setting setting) {
  described.*member = setting;
  return described;
}

}  // namespace

Cell Cell::wide(qreal share) const { return with(*this, &Cell::weight, share); }
Cell Cell::centred() const { return with(*this, &Cell::align, Qt::AlignHCenter); }
Cell Cell::right() const { return with(*this, &Cell::align, Qt::AlignRight); }
// Adds to the alignment, where centred() and right() replace it, so it has to come last:
// right().top() keeps both, top().right() loses the top.
Cell Cell::top() const { return with(*this, &Cell::align, align | Qt::AlignTop); }
Cell Cell::bold() const { return with(*this, &Cell::isBold, true); }
Cell Cell::size(qreal inPoints) const { return with(*this, &Cell::points, inPoints); }

Cell text(QString text, qreal weight) { return {.text = std::move(text), .weight = weight}; }

Cell label(QString text, qreal weight) {
  return {.text = std::move(text), .weight = weight, .align = Qt::AlignHCenter, .isShaded = true};
}

Cell amount(Decimal amount, int decimals, qreal weight) {
  return {.text = amount.grouped(decimals), .weight = weight, .align = Qt::AlignRight, .wraps = false};
}

Cell value(const Row& row, const Name& field, qreal weight) {
  const Value& held = row[field];
  // The alignment follows the type of the value held in this row.
  const Qt::Alignment align =
      held.is<Decimal>() ? Qt::AlignRight
      : held.is<bool>()
          ? Qt::AlignHCenter
          : Qt::AlignLeft;
  return {.text = row.printed(field), .weight = weight, .align = align, .wraps = held.is<QString>()};
}

Lines operator+(Lines head, const Lines& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

Line plain(std::vector<Cell> cells) { return {std::move(cells)}; }
Line boxes(std::vector<Cell> cells, qreal minimumMm) { return {std::move(cells), Ruling::Boxes, minimumMm}; }
Line gap(qreal mm) { return {.minimumMm = mm}; }

Lines signatures(const QStringList& captions) {
  std::vector<Cell> labels;
  for (const QString& caption : captions) labels.push_back(label(caption));
  // Both rows have as many cells, all of weight 1, so each empty box stands exactly under its
  // caption.
  return {gap(6), boxes(labels), boxes(std::vector<Cell>(labels.size()), kSignatureMm)};
}

Column Column::total() const { return with(*this, &Column::isTotalled, true); }
Column Column::aligned(Qt::Alignment alignment) const { return with(*this, &Column::align, alignment); }
Column Column::unbroken() const { return with(*this, &Column::isUnbroken, true); }
Column Column::inDollars() const { return with(*this, &Column::isInDollars, true); }

QString range(const Value& from, const Value& to) {
  if (from.isBlank() && to.isBlank()) return "全部";
  // One open end is spelt out: a blank start and an end of 115/01/31 give "不限 至 115/01/31".
  const auto end = [](const Value& bound) { return bound.isBlank() ? QString("不限") : bound.printed(); };
  return end(from) + " 至 " + end(to);
}

QString orAll(const QString& choice) { return choice.trimmed().isEmpty() ? "全部" : choice; }

}  // namespace qorin::report
