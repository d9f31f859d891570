#pragma once

#include <QPagedPaintDevice>

#include "platform/report/typesetter.h"

namespace qorin::report {

/// A report laid out on A4 pages, the same for printer, preview and PDF.
class Document {
 public:
  struct Page {
    Lines lines;
    std::vector<qreal> heights;
    const Row* firstRow = nullptr;
  };

  /// The report and the rows must outlive the document.
  Document(const Report& report, const RowSet& rows, Date printDate);

  int pageCount() const { return int(pages_.size()); }
  QPageLayout pageLayout() const;
  /// In points.
  QSizeF pageSize() const { return pageLayout().fullRect(QPageLayout::Point).size(); }

  /// Paints a page, counted from 0, with the painter scaled to points.
  void paint(QPainter& painter, int page) const;
  /// Prints the pages `first` to `last`, counted from 1, `copies` times. `goOn` is asked before
  /// each page. True when every page was handed to the device.
  bool print(QPagedPaintDevice& device, int first, int last, int copies = 1,
             const std::function<bool()>& goOn = {}) const;

 private:
  QRectF printableArea() const;
  Lines pageHead(const Row* firstRow, int number) const;

  const Report& report_;
  Date printDate_;
  Typesetter typesetter_;
  std::vector<Page> pages_;
};

}  // namespace qorin::report
