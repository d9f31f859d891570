#include "platform/report/columns.h"

#include <numeric>

namespace qorin::report {
namespace {

// In letter sizes. Codes and account numbers are narrower than the first and so never wrap.
constexpr qreal kNarrowestWrapped = 9;
constexpr qreal kNarrowestHeading = 4.1;

}  // namespace

ColumnLayout::ColumnLayout(const Report& report, const RowSet& rows, const Typesetter& typesetter,
                           qreal pageWidth)
    : report_(report), points_(report.points) {
  std::vector<Need> needs;
  Need all;
  for (const Column& column : report.columns) {
    needs.push_back(measure(column, rows, typesetter));
    aligns_.push_back(rows.isEmpty() ? Qt::AlignLeft : cell(column, rows.front()).align);
    all.natural += needs.back().natural;
    all.least += needs.back().least;
  }
  if (needs.empty()) return;
  points_ = std::min(points_, pageWidth / all.least);
  const qreal room = pageWidth / points_;
  for (const Need& need : needs) {
    if (all.natural <= room + 1e-6) {
      widths_.push_back(need.natural + (room - all.natural) / qreal(needs.size()));
    } else {
      widths_.push_back(
          need.least + (need.natural - need.least) * (room - all.least) / (all.natural - all.least));
    }
  }
}

Cell ColumnLayout::cell(const Column& column, const Row& row) const {
  Cell result = column.text ? text(column.text(row)) : value(row, column.field);
  if (column.align) result.align = *column.align;
  if (result.align == Qt::AlignRight || column.isUnbroken) result.wraps = false;
  return result;
}

ColumnLayout::Need ColumnLayout::measure(
    const Column& column, const RowSet& rows, const Typesetter& typesetter) const {
  qreal widest = 0;
  bool wraps = true;
  for (const Row& row : rows) {
    const Cell each = cell(column, row);
    for (QStringView line : each.text.tokenize(u'\n')) widest = std::max(widest, typesetter.width(line));
    wraps = each.wraps;
  }
  if (column.isTotalled) {
    widest = std::max(
        widest, typesetter.width(rows.table().field(column.field).printed(rows.sum(column.field)), true));
  }
  const qreal heading = typesetter.width(column.heading, true);
  const qreal least =
      std::max(wraps ? std::min(widest, kNarrowestWrapped) : widest, std::min(heading, kNarrowestHeading));
  return {std::max(widest, heading) + 2 * Typesetter::kPadding, least + 2 * Typesetter::kPadding};
}

Line ColumnLayout::heads() const {
  const bool boxed = report_.ruling == Ruling::Boxes;
  Line line{.ruling = boxed ? Ruling::Boxes : Ruling::Below};
  for (size_t i = 0; i < widths_.size(); ++i) {
    Cell& head = line.cells.emplace_back(label(report_.columns[i].heading, widths_[i]).bold().size(points_));
    if (!boxed) head.align = aligns_[i];
  }
  return line;
}

Line ColumnLayout::line(const Row& row) const {
  Line line{.ruling = report_.ruling};
  for (size_t i = 0; i < widths_.size(); ++i)
    line.cells.push_back(cell(report_.columns[i], row).wide(widths_[i]).size(points_));
  return line;
}

Line ColumnLayout::totals(const QString& caption, const Scope& scope) const {
  Line line{.ruling = report_.ruling == Ruling::Boxes ? Ruling::Boxes : Ruling::Above};
  // The caption takes all the columns before the first that is summed.
  const auto first =
      size_t(std::ranges::find(report_.columns, true, &Column::isTotalled) - report_.columns.begin());
  if (first > 0) {
    const QString counted = QString("%1  (共 %2 筆)").arg(caption, Decimal(scope.count()).grouped());
    line.cells.push_back(
        text(counted, std::accumulate(widths_.begin(), widths_.begin() + qsizetype(first), 0.0)));
  }
  for (size_t i = first; i < widths_.size(); ++i) {
    const Column& column = report_.columns[i];
    const QString sum =
        column.isTotalled ? scope.row().table().field(column.field).printed(scope.sum(column.field)) : "";
    line.cells.push_back({.text = sum, .weight = widths_[i], .align = Qt::AlignRight, .wraps = false});
  }
  for (Cell& each : line.cells) each = each.bold().size(points_);
  return line;
}

}  // namespace qorin::report
