/*
 * Turns rows of items into nested Qt layouts, creating the widgets and registering them with the
 * form along the way. Consecutive rows of labels and inputs share one grid so that their columns
 * line up, while a row with a block, or one that starts with a button or caption, gets a line of
 * its own and ends that grid. Both routes go through sideBySide to make, which calls arrange again
 * for a group. The order of these calls matters: it fills the form's stops, which focusNeighbour
 * walks as the tab order.
 */
#include "shell/forms/formlayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "shell/forms/grid.h"
#include "shell/forms/input.h"
#include "shell/forms/look.h"

namespace qorin {
namespace {

using Kind = Item::Kind;

constexpr int kRowGap = 5;
constexpr int kItemGap = 6;
constexpr int kColumnGap = 12;
// The last column of a grid of labels and inputs; it takes the spare width.
constexpr int kEdgeColumn = 16;

bool isBlock(const Item& item) { return item->kind == Kind::Group || item->kind == Kind::Custom; }

// Looks into nested rows, so a group grows as soon as one memo or expanding custom widget lies
// anywhere inside it.
bool grows(const Item& item) {
  if (item->kind == Kind::Custom)
    return item->widget->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
  return item->kind == Kind::Memo ||
         std::ranges::any_of(item->rows, [](const auto& row) { return std::ranges::any_of(row, grows); });
}

QLabel* labelFor(const Item& item) {
  auto* label = new QLabel(item->label);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignRight | (item->kind == Kind::Memo ? Qt::AlignTop : Qt::AlignVCenter));
  // A caption without a colon keeps the colon's room, so that it stands as far from its box as the others.
  if (!item->label.endsWith(u':') && !item->label.endsWith(u'：'))
    label->setContentsMargins(0, 0, label->fontMetrics().horizontalAdvance(u':'), 0);
  return label;
}

}  // namespace

// Asks bind just for the field's type; make binds the item again for its input, so one item is
// bound more than once.
bool FormLayout::hasLabelColumn(const Item& item) const {
  if (item->label.isEmpty() || isBlock(item) || item->kind == Kind::Button || item->kind == Kind::Caption)
    return false;
  return form_.bind(item).field.type != FieldType::Flag;
}

QBoxLayout* FormLayout::arrange(const Rows& rows) {
  auto* stack = new QVBoxLayout;
  stack->setSpacing(kRowGap + 2);
  QGridLayout* columns = nullptr;
  bool anyGrows = false;
  for (const auto& row : rows) {
    const bool rowGrows = std::ranges::any_of(row, grows);
    anyGrows = anyGrows || rowGrows;
    // A row must hold at least one item, as its front is read unchecked.
    if (std::ranges::any_of(row, isBlock) || row.front()->kind == Kind::Button ||
        row.front()->kind == Kind::Caption) {
      stack->addLayout(line(row), rowGrows);
      // The next labelled row starts a new grid below this line; kept in the old one, it would
      // appear above it.
      columns = nullptr;
      continue;
    }
    if (!columns) {
      stack->addLayout(columns = new QGridLayout);
      columns->setVerticalSpacing(kRowGap);
      columns->setHorizontalSpacing(kItemGap);
      columns->setColumnStretch(kEdgeColumn, 1);
    }
    addColumns(*columns, row);
    if (!rowGrows) continue;
    // Spare height must pass through both levels: the stack gives it to the grid, and the grid to
    // the row just added.
    columns->setRowStretch(columns->rowCount() - 1, 1);
    stack->setStretchFactor(columns, 1);
  }
  if (!anyGrows) stack->addStretch();
  return stack;
}

void FormLayout::addColumns(QGridLayout& columns, const std::vector<Item>& row) {
  // An empty QGridLayout already reports one row, so the count decides whether this is row 0.
  const int at = columns.count() == 0 ? 0 : columns.rowCount();
  int column = 0;
  // Each pass takes one labelled item and the unlabelled ones after it. With name, code (no label)
  // and amount, name and code share columns 0 and 1; amount gets 2 and 3, its boxes spanning 16 -
  // 2 = 14 columns, up to the edge. Eight such groups fit.
  for (auto first = row.begin(); first != row.end(); column += 2) {
    const auto end =
        std::find_if(first + 1, row.end(), [this](const Item& item) { return hasLabelColumn(item); });
    QLabel* label = nullptr;
    if (hasLabelColumn(*first)) {
      label = labelFor(*first);
      // Adds to the margins rather than replacing them, which would lose the room kept for a
      // missing colon.
      if (column > 0) label->setContentsMargins(label->contentsMargins() + QMargins(kColumnGap, 0, 0, 0));
      columns.addWidget(label, at, column);
    }
    QBoxLayout* boxes = inputs({first, end});
    if (label && boxes->count() > 0 && boxes->itemAt(0)->widget())
      boxes->itemAt(0)->widget()->setProperty(kCaptionProperty, QVariant::fromValue<QWidget*>(label));
    columns.addLayout(boxes, at, column + 1, 1, end == row.end() ? kEdgeColumn - column : 1);
    first = end;
  }
}

QBoxLayout* FormLayout::line(std::span<const Item> items) { return sideBySide(items, true); }

QBoxLayout* FormLayout::inputs(std::span<const Item> items) { return sideBySide(items, false); }

QBoxLayout* FormLayout::sideBySide(std::span<const Item> items, bool withLabels) {
  auto* layout = new QHBoxLayout;
  layout->setSpacing(kItemGap);
  const bool anyGrows = std::ranges::any_of(items, grows);
  for (const Item& item : items) {
    QLabel* label = withLabels && hasLabelColumn(item) ? labelFor(item) : nullptr;
    if (label) layout->addWidget(label);
    QWidget* widget = make(item);
    if (label) widget->setProperty(kCaptionProperty, QVariant::fromValue<QWidget*>(label));
    layout->addWidget(widget, anyGrows ? grows(item) : isBlock(item));
    // Must directly follow make, whose new input is then the last; a picker therefore belongs on
    // an item that makes an input.
    if (item->picker) layout->addWidget(lookupButton(*form_.inputs_.back()));
  }
  if (!anyGrows && std::ranges::none_of(items, isBlock)) layout->addStretch();
  return layout;
}

QWidget* FormLayout::make(const Item& item) {
  if (item->kind == Kind::Caption) {
    auto* label = new QLabel(item->label);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look::kHint);
    label->setPalette(palette);
    return label;
  }
  if (item->kind == Kind::Group) {
    QWidget* frame = item->label.isEmpty() ? new QWidget : new QGroupBox(item->label);
    frame->setLayout(arrange(item->rows));
    if (item->label.isEmpty()) frame->layout()->setContentsMargins({});
    return frame;
  }
  QWidget* widget =
      item->kind == Kind::Custom ? item->widget : form_.addInput(item, form_.bind(item)).widget();
  if (!item->id.isEmpty()) widget->setObjectName(item->id.text());
  // Items off the tab order are listed too, since Form::focus finds its target here by object
  // name.
  form_.stops_.push_back({widget, item->tabStop && item->kind != Kind::Shown});
  if (item->kind == Kind::Custom && (item->enabledWhen || item->writes)) {
    // On a read-only form an item that writes stays disabled even if enabledWhen agrees.
    form_.followers_.emplace_back([item, &form = form_] {
      item->widget->setEnabled(
          !(item->writes && form.isReadOnly()) && (!item->enabledWhen || item->enabledWhen()));
    });
  }
  return widget;
}

QWidget* FormLayout::lookupButton(Input& input) {
  auto* button = new QToolButton;
  button->setText("…");
  button->setToolTip("查詢 (F1)");
  button->setAccessibleName(input.widget()->accessibleName() + "查詢");
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedHeight(input.widget()->sizeHint().height());
  QObject::connect(button, &QToolButton::clicked, &form_, [&form = form_, &input] {
    // Leaving the previous box may be refused, and then no lookup opens.
    if (!form.moveTo(input.widget())) return;
    input.widget()->setFocus();
    form.lookUp(input);
  });
  form_.followers_.emplace_back([button, &input] { button->setEnabled(input.isAvailable()); });
  return button;
}

}  // namespace qorin
