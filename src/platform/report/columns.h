#pragma once

#include <array>

#include "platform/report/typesetter.h"

namespace qorin::report {

/// The columns of a report, fitted to the page from the texts that they will hold.
class ColumnLayout {
 public:
  ColumnLayout(const Report& report, const RowSet& rows, const Typesetter& typesetter, qreal pageWidth);

  Line heads() const;
  Line line(const Row& row) const;
  Line totals(const QString& caption, const Scope& scope) const;

 private:
  /// Widths in letter sizes, each step no narrower than the one before: the least, with the whole
  /// heading, with a name of some length on one line, and with every text on one line.
  using Need = std::array<qreal, 4>;
  Cell cell(size_t column, const Row& row) const;
  /// The cell of that column, and the gap after it.
  void append(Line& line, size_t column, Cell cell) const;
  Need measure(size_t column, const RowSet& rows, const Typesetter& typesetter) const;
  void fitWhole(const std::vector<Need>& needs, qreal spare);

  const Report& report_;
  std::vector<qreal> widths_;
  /// After each column but the last, in letter sizes.
  std::vector<qreal> gaps_;
  std::vector<Qt::Alignment> aligns_;
  /// Whether each column prints its amounts without cents.
  std::vector<bool> dollars_;
  qreal points_;
};

}  // namespace qorin::report
