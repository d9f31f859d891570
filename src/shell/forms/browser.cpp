/*
 * Keeps a window of up to 200 rows in the grid and replaces it when the current row or the view
 * nears an end. load() fills the window for every path: standing on a row, keyboard moves and
 * scrolling. Since positions count within the window, they are void after each load, and rows are
 * recognised again by id.
 */
#include "shell/forms/browser.h"

#include <QScrollBar>

namespace qorin {
namespace {

// Rows read on either side; more than any screen shows.
constexpr int kReach = 100;
constexpr int kMargin = 10;

}  // namespace

Browser::Browser(Form& form, Query query, GridColumns columns)
    : Grid(form, query.table(), std::move(columns)), query_(std::move(query)) {
  // Queued, so the window is not replaced while the scroll bar is still sending its signal.
  // slide() does nothing during a drag, so the release must trigger it as well.
  const auto slideSafely = [this] { whenStoreFree(this, [this] { attempt([this] { slide(); }); }); };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, slideSafely, Qt::QueuedConnection);
  connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, slideSafely, Qt::QueuedConnection);
}

void Browser::setQuery(const Query& query, const std::optional<Row>& row) {
  query_ = query;
  standOn(row);
}

/// Fills the window and answers the position of the first row that is not before `around`.
int Browser::load(const std::optional<Row>& around) {
  RowSet window = around ? query_.before(*around, kReach) : RowSet(query_.table());
  const int above = window.size();
  // Reading on from the last row before `around` brings in `around` itself. With 40 rows before
  // it, it lands at position 40; if it is gone, its successor does.
  window.appendAll(above > 0 ? query_.after(window.back(), kReach) : query_.head(kReach));
  // A full 100 rows means there may be more; fewer proves that the end was reached.
  moreAbove_ = above == kReach;
  moreBelow_ = window.size() - above == kReach;
  rows() = std::move(window);
  return above;
}

void Browser::standOn(const std::optional<Row>& row) {
  setPosition(load(row));
  scrollTo(currentIndex(), PositionAtCenter);
}

void Browser::seek(const Condition& wanted, const Condition& near) {
  const auto found = query_.where(wanted).first();
  // The near row only places the view; it is then made not current, as nothing wanted was found.
  standOn(found ? found : query_.where(near).first());
  if (!found) standOnNone();
}

void Browser::reload() { standOn(current() ? std::optional(*current()) : std::nullopt); }

void Browser::moveBy(int distance) {
  const qint64 before = current() ? current()->id() : 0;
  const int target = position() + distance;
  if (std::abs(distance) == kFarthest) {
    setPosition(load(distance > 0 ? query_.last() : std::nullopt));
  } else if ((target < 0 && moreAbove_) || (target >= rows().size() && moreBelow_)) {
    // load() puts the current row at the returned position, so the distance is counted from there,
    // not from the old position.
    setPosition(load(*current()) + distance);
  } else {
    return Grid::moveBy(distance);
  }
  if (current() && current()->id() != before) rowChanged();
}

void Browser::slide() {
  const QScrollBar& bar = *verticalScrollBar();
  const bool nearEnd =
      (moreAbove_ && bar.value() < kMargin) || (moreBelow_ && bar.maximum() - bar.value() < kMargin);
  if (!nearEnd || bar.isSliderDown() || !isVisible() || rows().isEmpty() || isEditing()) return;
  const qint64 before = current() ? current()->id() : 0;
  // The topmost visible row anchors the new window, so the view can be put back on it.
  const int top = load(rows()[std::min(bar.value(), rows().size() - 1)]);
  const auto kept = std::ranges::find(rows(), before, &Row::id);
  // A current row that has scrolled out of the window comes along with the view.
  setPosition(kept == rows().end() ? top : int(kept - rows().begin()));
  if (before == 0) standOnNone();
  // The scroll range must fit the new rows first, or setValue() would be cut off at the old
  // maximum.
  updateGeometries();
  verticalScrollBar()->setValue(top);
  if (current() && current()->id() != before) rowChanged();
}

}  // namespace qorin
