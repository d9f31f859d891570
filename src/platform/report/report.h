#pragma once

#include <QPageLayout>
#include <QStringList>

#include "platform/store/row.h"

/// A report is a description over a result set. Everything on a page is a Line of Cells, whose
/// heights follow from their texts; nobody places anything by coordinates.
namespace qorin::report {

struct Cell {
  QString text;
  qreal weight = 1;  ///< Its share of the line's width.
  Qt::Alignment align = Qt::AlignLeft;
  qreal points = 0;  ///< 0: the report's size.
  bool isBold = false;
  bool isShaded = false;
  bool wraps = true;  ///< Otherwise the letters shrink until the text fits.

  Cell wide(qreal share) const;
  Cell centred() const;
  Cell right() const;
  Cell top() const;
  Cell bold() const;
  Cell size(qreal inPoints) const;
};

Cell text(QString text, qreal weight = 1);
/// The shaded caption of a box on a form.
Cell label(QString text, qreal weight = 1);
/// Right-aligned, with separators, on one line.
Cell amount(Decimal amount, int decimals = 0, qreal weight = 1);
/// A field of the row as its type is printed.
Cell value(const Row& row, const Name& field, qreal weight = 1);

enum class Ruling { None, Hairline, Above, Below, Boxes };

struct Line {
  std::vector<Cell> cells;
  Ruling ruling = Ruling::None;
  qreal minimumMm = 0;
};
using Lines = std::vector<Line>;
Lines operator+(Lines head, const Lines& tail);

Line plain(std::vector<Cell> cells);
/// A row of a form: every cell in a box.
Line boxes(std::vector<Cell> cells, qreal minimumMm = 0);
Line gap(qreal mm);
/// A row of captioned boxes to sign or stamp in.
Lines signatures(const QStringList& captions);

/// The rows that a band speaks for: one, a group's, or all.
struct Scope {
  std::span<const Row> rows;
  const Row& row() const { return rows.front(); }
  int count() const { return int(rows.size()); }
  Decimal sum(const Name& field) const { return qorin::sum(rows, field); }
};
/// The lines of a band stay on one page when they can.
using Band = std::function<Lines(const Scope&)>;

/// Columns are as wide as their texts ask; when the page is a little too narrow, the letters shrink
/// a little; when more, long texts wrap, those nearest to one line keeping it, and then the letters
/// shrink. Amounts are never cut.
struct Column {
  Column(const char* name) : Column(name, name) {}
  Column(const Name& name) : Column(name.text(), name) {}
  Column(QString heading, Name field) : heading(std::move(heading)), field(std::move(field)) {}
  Column(QString heading, std::function<QString(const Row&)> text)
      : heading(std::move(heading)), text(std::move(text)) {}

  /// Summed in the group and grand totals.
  Column total() const;
  Column aligned(Qt::Alignment alignment) const;
  /// Each line of the cell stays on one line, as a telephone number should.
  Column unbroken() const;
  /// Amounts without their cents when none of the column's has any, as the amounts in whole dollars beside
  /// them; with any, every amount keeps its cents, so that the points line up.
  Column inDollars() const;

  QString heading;
  Name field;
  std::function<QString(const Row&)> text;
  std::optional<Qt::Alignment> align;
  bool isTotalled = false;
  bool isUnbroken = false;
  bool isInDollars = false;
};

/// Consecutive rows that agree in the fields `by`. The result set comes sorted.
struct Group {
  Names by;
  std::function<QString(const Row&)> heading;  ///< A bold line under the column heads.
  Band head;                                   ///< Free lines above the column heads.
  QString total = "小計";                      ///< Empty: no line of totals.
  Band foot;
  bool newPage = false;  ///< Its head is then repeated on each of its pages.
};

struct Report {
  QString name;  ///< Names the print job and the exported file.
  QString title;
  QString company;  ///< Above the title.
  /// For papers that each company issues in its own name; given the page's first row.
  std::function<QString(const Row&)> companyOf;
  QStringList selection;  ///< What was asked for: "票據到期日: 115/01/01 至 115/01/31".
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  qreal points = 10;
  Band head;                  ///< Once, before the first row.
  std::vector<Group> groups;  ///< Outermost first.
  std::vector<Column> columns;
  Ruling ruling = Ruling::Hairline;  ///< Of the rows; Boxes gives a ruled table, as on forms.
  Band detail;                       ///< For each row, after its line of columns if there is one.
  QString total = "合計";            ///< Empty: no line of grand totals.
  Band foot;                         ///< Once, at the end.
};

/// "115/01/01 至 115/01/31", for a selection.
QString range(const Value& from, const Value& to);
/// The choice, or "全部" when it is blank.
QString orAll(const QString& choice);

}  // namespace qorin::report
