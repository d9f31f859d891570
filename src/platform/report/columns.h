#pragma once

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
  struct Need {
    qreal natural = 0;
    qreal least = 0;
  };
  Cell cell(const Column& column, const Row& row) const;
  Need measure(const Column& column, const RowSet& rows, const Typesetter& typesetter) const;

  const Report& report_;
  std::vector<qreal> widths_;
  std::vector<Qt::Alignment> aligns_;
  qreal points_;
};

}  // namespace qorin::report
