#include "platform/report/columns.h"

#include <algorithm>
#include <numeric>

namespace qorin::report {
namespace {

// In letter sizes. Codes and account numbers are narrower than the first and so never wrap. Where the
// page has room, every heading keeps its whole width, and then a name of 13 characters its line.
constexpr qreal kNarrowestWrapped = 9;
constexpr qreal kComfortableWrapped = 13;
constexpr qreal kNarrowestHeading = 4.1;
// Between a right-aligned column and a left-aligned one after it, whose texts would otherwise touch.
constexpr qreal kGap = 1;
// Rather than wrap, the letters may shrink by so much, so that every text keeps its line.
constexpr qreal kLeastShrunk = 0.9;

bool hasCents(const Value& value) { return value.is<Decimal>() && value.number().decimals() > 0; }

QString printed(bool inDollars, const Field& field, const Value& value) {
  return inDollars && value.is<Decimal>() ? value.number().grouped() : field.printed(value);
}

}  // namespace

ColumnLayout::ColumnLayout(const Report& report, const RowSet& rows, const Typesetter& typesetter,
                           qreal pageWidth)
    : report_(report), points_(report.points) {
  // A column prints whole dollars only when none of its amounts has cents, so that the points line up.
  for (const Column& column : report.columns) {
    dollars_.push_back(
        column.isInDollars &&
        std::ranges::none_of(rows, [&](const Row& row) { return hasCents(row[column.field]); }));
  }
  std::vector<Need> needs;
  for (size_t i = 0; i < report.columns.size(); ++i) {
    needs.push_back(measure(i, rows, typesetter));
    aligns_.push_back(rows.isEmpty() ? Qt::AlignLeft : cell(i, rows.front()).align);
  }
  if (needs.empty()) return;
  // Boxes already part the columns of a ruled table.
  const bool boxed = report.ruling == Ruling::Boxes;
  for (size_t i = 0; i + 1 < needs.size(); ++i)
    gaps_.push_back(!boxed && aligns_[i] & Qt::AlignRight && aligns_[i + 1] & Qt::AlignLeft ? kGap : 0);
  // Every column at its least, then each step wider, until the page has no more room.
  Need all;
  all.fill(std::accumulate(gaps_.begin(), gaps_.end(), 0.0));
  for (const Need& need : needs) std::ranges::transform(all, need, all.begin(), std::plus());
  points_ = std::min(points_, pageWidth / all.front());
  if (all.back() * points_ > pageWidth && all.back() * points_ * kLeastShrunk <= pageWidth)
    points_ = pageWidth / all.back();
  const qreal room = pageWidth / points_;
  size_t step = 0;
  while (step + 1 < all.size() && all[step + 1] <= room + 1e-6) ++step;
  if (step + 2 == all.size()) {
    fitWhole(needs, room - all[step]);
    return;
  }
  for (const Need& need : needs) {
    if (step + 1 == all.size()) {
      widths_.push_back(need.back() + (room - all.back()) / qreal(needs.size()));
    } else {
      const qreal share = (room - all[step]) / (all[step + 1] - all[step]);
      widths_.push_back(need[step] + (need[step + 1] - need[step]) * share);
    }
  }
}

// Short of room for every text on one line, the texts nearest to it get their line first, so that as
// few wrap as can be; those that still wrap share what is left.
void ColumnLayout::fitWhole(const std::vector<Need>& needs, qreal spare) {
  const auto more = [&needs](size_t column) { return needs[column][3] - needs[column][2]; };
  std::vector<size_t> order(needs.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::ranges::stable_sort(order, std::less(), more);
  for (const Need& need : needs) widths_.push_back(need[2]);
  auto rest = order.begin();
  for (; rest != order.end() && more(*rest) <= spare + 1e-6; ++rest) {
    spare -= more(*rest);
    widths_[*rest] = needs[*rest][3];
  }
  qreal wanted = 0;
  for (auto column = rest; column != order.end(); ++column) wanted += more(*column);
  for (auto column = rest; column != order.end(); ++column)
    widths_[*column] += spare * more(*column) / wanted;
}

Cell ColumnLayout::cell(size_t index, const Row& row) const {
  const Column& column = report_.columns[index];
  Cell result = column.text ? text(column.text(row)) : value(row, column.field);
  if (dollars_[index]) result.text = printed(true, row.table().field(column.field), row[column.field]);
  if (column.align) result.align = *column.align;
  if (result.align == Qt::AlignRight || column.isUnbroken) result.wraps = false;
  return result;
}

ColumnLayout::Need ColumnLayout::measure(
    size_t index, const RowSet& rows, const Typesetter& typesetter) const {
  const Column& column = report_.columns[index];
  qreal widest = 0;
  bool wraps = true;
  for (const Row& row : rows) {
    const Cell each = cell(index, row);
    for (QStringView line : each.text.tokenize(u'\n')) widest = std::max(widest, typesetter.width(line));
    wraps = each.wraps;
  }
  if (column.isTotalled) {
    widest = std::max(
        widest,
        typesetter.width(
            printed(dollars_[index], rows.table().field(column.field), rows.sum(column.field)), true));
  }
  const qreal heading = typesetter.width(column.heading, true);
  const qreal narrowest = wraps ? std::min(widest, kNarrowestWrapped) : widest;
  const qreal comfortable = wraps ? std::min(widest, kComfortableWrapped) : widest;
  constexpr qreal kPadding = 2 * Typesetter::kPadding;
  return {std::max(narrowest, std::min(heading, kNarrowestHeading)) + kPadding,
          std::max(narrowest, heading) + kPadding, std::max(comfortable, heading) + kPadding,
          std::max(widest, heading) + kPadding};
}

void ColumnLayout::append(Line& line, size_t column, Cell cell) const {
  const bool shaded = cell.isShaded;
  line.cells.push_back(std::move(cell));
  if (column < gaps_.size() && gaps_[column] > 0)
    line.cells.push_back({.weight = gaps_[column], .isShaded = shaded, .wraps = false});
}

Line ColumnLayout::heads() const {
  const bool boxed = report_.ruling == Ruling::Boxes;
  Line line{.ruling = boxed ? Ruling::Boxes : Ruling::Below};
  for (size_t i = 0; i < widths_.size(); ++i) {
    Cell head = label(report_.columns[i].heading, widths_[i]).bold().size(points_);
    if (!boxed) head.align = aligns_[i];
    append(line, i, head);
  }
  return line;
}

Line ColumnLayout::line(const Row& row) const {
  Line line{.ruling = report_.ruling};
  for (size_t i = 0; i < widths_.size(); ++i) append(line, i, cell(i, row).wide(widths_[i]).size(points_));
  return line;
}

Line ColumnLayout::totals(const QString& caption, const Scope& scope) const {
  Line line{.ruling = report_.ruling == Ruling::Boxes ? Ruling::Boxes : Ruling::Above};
  // The caption takes all the columns before the first that is summed, and the gaps between them.
  const auto first =
      size_t(std::ranges::find(report_.columns, true, &Column::isTotalled) - report_.columns.begin());
  if (first > 0) {
    const QString counted = QString("%1  (共 %2 筆)").arg(caption, Decimal(scope.count()).grouped());
    const qreal spanned =
        std::accumulate(widths_.begin(), widths_.begin() + qsizetype(first), 0.0) +
        std::accumulate(gaps_.begin(), gaps_.begin() + qsizetype(first - 1), 0.0);
    append(line, first - 1, text(counted, spanned).bold().size(points_));
  }
  for (size_t i = first; i < widths_.size(); ++i) {
    const Column& column = report_.columns[i];
    const QString sum =
        column.isTotalled
            ? printed(dollars_[i], scope.row().table().field(column.field), scope.sum(column.field))
            : "";
    append(line, i,
           Cell{.text = sum, .weight = widths_[i], .align = Qt::AlignRight, .wraps = false}.bold().size(
               points_));
  }
  return line;
}

}  // namespace qorin::report
