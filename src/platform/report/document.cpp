/*
 * Splits a report into pages when the Document is built, then paints or prints from the stored
 * lines and heights. The Paginator goes down the group levels to the rows and holds heads back
 * until a block is placed, so that no head is left alone at the foot of a page. Pages keep
 * pointers into the caller's rows, which paint() uses for the company name, so the row set must
 * outlive the Document.
 */
#include "platform/report/document.h"

#include <QPainter>

#include "platform/report/columns.h"

namespace qorin::report {
namespace {

constexpr qreal kMarginMm = 12;

/// Walks the groups and rows of a report and fills pages with their lines.
class Paginator {
 public:
  Paginator(const Report& report, const RowSet& rows, const Typesetter& typesetter, QSizeF body)
      : report_(report),
        typesetter_(typesetter),
        columns_(report, rows, typesetter, body.width()),
        body_(body) {
    // A report without rows still gets one page, with its column heads.
    if (rows.isEmpty()) {
      startPage();
      addLead();
      return;
    }
    const Scope all{{&rows.front(), size_t(rows.size())}};
    row_ = &all.row();
    if (report.head) waiting_ = report.head(all);
    section(all, 0);
    place(closing(report.total, report.foot, all));
  }

  std::vector<Document::Page> takePages() { return std::move(pages_); }

 private:
  void section(const Scope& scope, size_t level) {
    if (level == report_.groups.size()) {
      for (const Row& row : scope.rows) detail(row);
      return;
    }
    const Group& group = report_.groups[level];
    // A group is a run of neighbouring rows with equal keys, so the rows must come sorted: keys A
    // A B A give three groups.
    for (auto start = scope.rows.begin(); start != scope.rows.end();) {
      const auto differs = [&](const Row& row) { return compare(*start, row, group.by) != 0; };
      const auto end = std::find_if(start, scope.rows.end(), differs);
      oneGroup(group, {{start, end}}, level);
      start = end;
    }
  }

  void oneGroup(const Group& group, const Scope& scope, size_t level) {
    row_ = &scope.row();
    // Only noted here; the page starts with the next block placed. Nested groups that both ask for
    // a new page at the same row therefore share one.
    if (group.newPage) breakPending_ = true;
    const size_t outerRepeated = repeated_.size();
    if (group.head) {
      const Lines head = group.head(scope);
      waiting_ = waiting_ + head;
      if (group.newPage) repeated_ = repeated_ + head;
      // Makes the column heads print again below the new group head.
      headsShown_ = false;
    }
    if (group.heading) headings_.push_back(plain({text(group.heading(scope.row())).bold()}));
    section(scope, level + 1);
    const Lines foot = closing(group.total, group.foot, scope);
    // Placed while the group's heading is still listed, so a page that starts here repeats it.
    place(foot);
    // The gap is dropped where it does not fit, so it never opens a page by itself.
    if (!foot.empty() && used_ + kGroupGapMm * Typesetter::kPointsPerMm <= body_.height())
      add(gap(kGroupGapMm));
    if (group.heading) headings_.pop_back();
    // With two headings shown and the inner one removed, this becomes 1, and the next inner
    // heading is printed without the outer.
    headingsShown_ = std::min(headingsShown_, headings_.size());
    repeated_.resize(outerRepeated);
  }

  Lines closing(const QString& total, const Band& foot, const Scope& scope) const {
    Lines lines;
    if (!total.isEmpty() && !report_.columns.empty()) lines.push_back(columns_.totals(total, scope));
    return foot ? lines + foot(scope) : lines;
  }

  void detail(const Row& row) {
    // Set before place(), so that a page started for this row records it as its first.
    row_ = &row;
    Lines lines;
    if (!report_.columns.empty()) lines.push_back(columns_.line(row));
    if (report_.detail) lines = lines + report_.detail({{&row, 1}});
    place(lines);
  }

  /// The heads that have not been printed yet; they go out only together with a row.
  Lines lead() const {
    Lines lines = waiting_;
    if (!headsShown_ && !report_.columns.empty()) lines.push_back(columns_.heads());
    lines.insert(lines.end(), headings_.begin() + qsizetype(headingsShown_), headings_.end());
    return lines;
  }

  // Keeps a block together where it can: the waiting heads and the whole block must fit, or a new
  // page begins first.
  void place(const Lines& block) {
    if (block.empty()) return;
    if (pages_.empty() || breakPending_ || used_ + height(lead()) + height(block) > body_.height())
      startPage();
    addLead();
    for (const Line& line : block) {
      // Only a block that is taller than a page is broken.
      if (&line != &block.front() && used_ + typesetter_.height(line, body_.width()) > body_.height()) {
        startPage();
        addLead();
      }
      add(line);
    }
  }

  void startPage() {
    pages_.push_back({.firstRow = row_});
    used_ = 0;
    // After a noted break, the group's head is already waiting, and adding the repeated heads
    // would print it twice.
    if (!breakPending_) waiting_ = repeated_ + waiting_;
    breakPending_ = headsShown_ = false;
    headingsShown_ = 0;
  }

  void addLead() {
    for (const Line& line : lead()) add(line);
    waiting_.clear();
    headsShown_ = true;
    headingsShown_ = headings_.size();
  }

  void add(const Line& line) {
    pages_.back().lines.push_back(line);
    // The height is kept beside the line, so paint() need not measure it again.
    used_ += pages_.back().heights.emplace_back(typesetter_.height(line, body_.width()));
  }

  qreal height(const Lines& lines) const {
    qreal total = 0;
    for (const Line& line : lines) total += typesetter_.height(line, body_.width());
    return total;
  }

  static constexpr qreal kGroupGapMm = 2;

  const Report& report_;
  const Typesetter& typesetter_;
  ColumnLayout columns_;
  QSizeF body_;
  std::vector<Document::Page> pages_;
  qreal used_ = 0;
  const Row* row_ = nullptr;
  Lines waiting_;
  // Heads of the open groups that start a new page, printed again when such a group runs on to
  // another page.
  Lines repeated_;
  Lines headings_;
  // How many of headings_, counted from the outermost, this page already shows.
  size_t headingsShown_ = 0;
  bool headsShown_ = false;
  bool breakPending_ = false;
};

}  // namespace

Document::Document(const Report& report, const RowSet& rows, Date printDate)
    : report_(report), printDate_(printDate), typesetter_(report.points) {
  QSizeF body = printableArea().size();
  // One measurement serves all pages, because the parts that differ between them, company and
  // stamp, do not wrap.
  for (const Line& line : pageHead(nullptr, 1)) body.rheight() -= typesetter_.height(line, body.width());
  pages_ = Paginator(report, rows, typesetter_, body).takePages();
}

QPageLayout Document::pageLayout() const {
  // The page has no margins of its own; printableArea() takes them off, so positions count from
  // the paper's edge.
  return {QPageSize(QPageSize::A4), report_.orientation, QMarginsF()};
}

QRectF Document::printableArea() const {
  const qreal margin = kMarginMm * Typesetter::kPointsPerMm;
  return QRectF({}, pageSize()).adjusted(margin, margin, -margin, -margin);
}

Lines Document::pageHead(const Row* firstRow, int number) const {
  Lines lines;
  if (report_.companyOf || !report_.company.isEmpty()) {
    Cell company = text(report_.companyOf && firstRow ? report_.companyOf(*firstRow) : report_.company);
    company.wraps = false;
    lines.push_back(plain({company.centred().size(13)}));
  }
  lines.push_back(plain({text(report_.title).centred().bold().size(16)}));
  const QString stamp =
      QString("列印日期: %1    頁次: %2 / %3").arg(printDate_.printed()).arg(number).arg(pageCount());
  const qreal stampWidth = 190;
  const Cell stampCell{
      .text = stamp, .weight = stampWidth, .align = Qt::AlignRight, .points = 9, .wraps = false};
  lines.push_back(
      plain({text(report_.selection.join("　　"), printableArea().width() - stampWidth).size(9), stampCell}));
  lines.push_back(gap(1));
  return lines;
}

void Document::paint(QPainter& painter, int page) const {
  const Page& shown = pages_.at(page);
  QRectF area = printableArea();
  const auto paintLine = [&](const Line& line, qreal height) {
    area.setHeight(height);
    typesetter_.paint(painter, line, area);
    area.moveTop(area.bottom());
  };
  for (const Line& line : pageHead(shown.firstRow, page + 1))
    paintLine(line, typesetter_.height(line, area.width()));
  for (size_t i = 0; i < shown.lines.size(); ++i) paintLine(shown.lines[i], shown.heights[i]);
}

// Pages count from 1 here and from 0 in paint(). A range of 0 to 99 in a report of 5 pages prints
// 1 to 5, and each copy is finished before the next begins.
bool Document::print(QPagedPaintDevice& device, int first, int last, int copies,
                     const std::function<bool()>& goOn) const {
  device.setPageLayout(pageLayout());
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Layout is in points, 72 to the inch, so at 600 dpi one point becomes about 8.33 dots.
  painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
  bool fresh = true;
  for (int copy = 0; copy < copies; ++copy) {
    for (int page = std::max(first, 1); page <= std::min(last, pageCount()); ++page) {
      // goOn is asked before a new page is opened. The first page needs no newPage(), which would
      // leave a blank sheet in front.
      if ((goOn && !goOn()) || (!std::exchange(fresh, false) && !device.newPage())) return false;
      paint(painter, page - 1);
    }
  }
  return painter.end();
}

}  // namespace qorin::report
