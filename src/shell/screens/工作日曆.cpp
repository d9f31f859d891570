/*
 * Shows one month as a grid of coloured day buttons, where a click steps a day to another type.
 * Cells count row by row from Sunday, and firstCell() links them to dates in both directions:
 * showMonth turns a day into a cell, stepDay turns a cell back into a day. Both need month_ to be
 * the first of a month. After a step the month is read again from the database instead of being
 * patched on the sheet.
 */
#include "shell/screens/工作日曆.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "shell/forms/look.h"
#include "shell/rules/calendar.h"

namespace qorin {

/// A day of the sheet, painted in the colour of its type. Without a type it is blank.
class workday : public QAbstractButton {
 public:
  QSize sizeHint() const override { return {64, 40}; }

  void showcolor(const QString& caption, std::optional<DayType> daytype) {
    daytype_ = daytype;
    setText(caption);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setBrush(colour());
    painter.setPen(hasFocus() ? QPen(look::kAccent, 3) : QPen(palette().mid().color()));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(daytype_ == DayType::Off ? QColor(160, 20, 20) : QColor(Qt::black));
    painter.drawText(rect(), Qt::AlignCenter, text());
  }

 private:
  QColor colour() const {
    if (!daytype_) return look::kReadOnly;
    if (daytype_ == DayType::Working) return Qt::white;
    return daytype_ == DayType::Half ? QColor(255, 236, 160) : QColor(255, 200, 200);
  }

  std::optional<DayType> daytype_;
};

namespace {

constexpr int kWeekdays = 7;
// Six rows are needed: a month of 31 days that starts on a Saturday fills cells 6 to 36.
constexpr int kCells = 6 * kWeekdays;

Item sample(const QString& caption, DayType type) {
  auto* cell = new workday;
  cell->showcolor(caption, type);
  cell->setFocusPolicy(Qt::NoFocus);
  cell->setFixedHeight(28);
  return Item(cell).noTab();
}

}  // namespace

// month_ starts on the first of the current month: on the 26th, 1 - 26 adds -25 days. The sheet
// stays blank until opened() calls showMonth.
工作日曆::工作日曆(Context& context)
    : Form(context, {.caption = "工作日曆設定", .maxButton = false}),
      month_(today().gregorian().addDays(1 - today().day())) {
  content({
      {shown(
           "年月:", [this] { return Value(month_.toString("yyyy.MM")); }, 8),
       button("▲", [this] { showMonth(month_.addMonths(-1)); }),
       button("▼", [this] { showMonth(month_.addMonths(1)); })},
      {makeSheet()},
      {caption("請用滑鼠點一下改變日期屬性")},
      {caption("圖例:"), sample("全天班", DayType::Working), sample("半天班", DayType::Half),
       sample("假    日", DayType::Off)},
  });
  buttons({button("年曆刪除", [this] { deleteYear(); }).writes()});
}

QWidget* 工作日曆::makeSheet() {
  sheet_ = new QWidget;
  sheet_->setFocusPolicy(Qt::TabFocus);
  auto* layout = new QGridLayout(sheet_);
  layout->setContentsMargins({});
  layout->setSpacing(2);
  for (int column = 0; const QChar weekday : QString("日一二三四五六"))
    layout->addWidget(new QLabel(weekday), 0, column++, Qt::AlignCenter);
  // Within a group the arrow keys move from day to day.
  auto* days = new QButtonGroup(sheet_);
  days->setExclusive(false);
  for (int cell = 0; cell < kCells; ++cell) {
    layout->addWidget(cells_.emplace_back(new workday), 1 + cell / kWeekdays, cell % kWeekdays);
    days->addButton(cells_.back(), cell);
  }
  connect(days, &QButtonGroup::idClicked, this, [this](int cell) { run([&] { stepDay(cell); }); });
  return sheet_;
}

void 工作日曆::blankCells() {
  for (workday* cell : cells_) cell->showcolor({}, std::nullopt);
}

void 工作日曆::showMonth(QDate first) {
  // Read before month_ changes, so that an exception here leaves the old month and its sheet in
  // agreement.
  const RowSet days = calendarMonth(database(), first);
  month_ = first;
  blankCells();
  for (const Row& day : days) {
    const int number = day.date("日期").day();
    // firstCell() depends on the month_ set above. When the first is a Wednesday it is 3, so the
    // 15th goes to cell 3 + 15 - 1 = 17.
    cells_[firstCell() + number - 1]->showcolor(QString::number(number).rightJustified(2), dayTypeOf(day));
  }
  sheet_->setFocusProxy(cells_[firstCell()]);
}

void 工作日曆::stepDay(int cell) {
  // An empty caption marks a cell without a day on view, so there is no date to step.
  if (cells_[cell]->text().isEmpty()) return;
  stepDayType(database(), Date(month_.addDays(cell - firstCell())));
  showMonth(month_);
}

void 工作日曆::deleteYear() {
  if (!yesno("確定刪除" + month_.toString("yyyy") + "年度工作日曆資料?")) return;
  deleteCalendarYear(database(), month_.year());
  // Blanked without reading the month again, so clicks do nothing until showMonth fills the sheet.
  blankCells();
}

}  // namespace qorin
