/*
 * Shows a report's pages one at a time, with paging and zoom. Preview's keys and buttons act on
 * Sheet, which keeps the page index and the zoom, while Easel scrolls it. The document is held by
 * reference and must live until the dialog closes.
 */
#include "shell/dialogs/preview.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "shell/forms/form.h"

namespace qorin {
namespace {

constexpr qreal kZoomStep = 1.25;

class Sheet : public QWidget {
 public:
  // A factor of 1 keeps the starting zoom and gives the widget its first size.
  explicit Sheet(const report::Document& document) : document_(document) { zoomBy(1); }

  int page() const { return page_; }
  void turnTo(int page) {
    // Pages count from 0 and turning stops at either end. The bounds need a document of at least
    // one page.
    page_ = std::clamp(page, 0, document_.pageCount() - 1);
    update();
  }
  void zoomBy(qreal factor) {
    // From 1.4 one step in gives 1.75, and the fifth is cut to 3.5.
    zoom_ = std::clamp(zoom_ * factor, 0.6, 3.5);
    setFixedSize((document_.pageSize() * zoom_).toSize());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom_, zoom_);
    document_.paint(painter, page_);
  }

 private:
  const report::Document& document_;
  int page_ = 0;
  qreal zoom_ = 1.4;
};

class Easel : public QScrollArea {
 public:
  explicit Easel(Sheet* sheet) {
    // The scroll area takes ownership of the sheet.
    setWidget(sheet);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    setAccessibleName("預覽");
  }
  QSize sizeHint() const override { return {std::max(widget()->width() + 40, 900), 2000}; }
};

class Preview : public Form {
 public:
  Preview(Context& context, const report::Document& document) : Form(context, {.caption = "預覽列印"}) {
    auto* sheet = new Sheet(document);
    auto* area = new Easel(sheet);
    const int last = document.pageCount() - 1;
    // Makes a handler that moves by a number of pages and relies on turnTo to stop at the ends.
    // With 5 pages, last is 4: from index 1 the jump asks for 5 and lands on 4.
    const auto turn = [=](int by) {
      return [=] {
        sheet->turnTo(sheet->page() + by);
        area->verticalScrollBar()->setValue(0);
      };
    };
    onKey(Qt::Key_Home, turn(-last));
    onKey(Qt::Key_PageUp, turn(-1));
    onKey(Qt::Key_PageDown, turn(1));
    onKey(Qt::Key_End, turn(last));
    content({{area}});
    buttons({button("首頁(&T)", turn(-last)), button("上頁(&U)", turn(-1)),
             shown(
                 "頁次:", [=] { return QString("%1 / %2").arg(sheet->page() + 1).arg(last + 1); }, 10),
             button("下頁(&N)", turn(1)), button("末頁(&L)", turn(last)),
             button("放大(&I)", [=] { sheet->zoomBy(kZoomStep); }),
             button("縮小(&O)", [=] { sheet->zoomBy(1 / kZoomStep); }), cancelButton("關閉(&C)")});
  }
};

}  // namespace

void preview(Context& context, const report::Document& document) { Preview(context, document).exec(); }

}  // namespace qorin
