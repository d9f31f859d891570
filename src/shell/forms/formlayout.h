#pragma once

#include "shell/forms/form.h"

class QGridLayout;

namespace qorin {

/// The property of a box that holds its caption, a QWidget*: what comes into view with it.
inline constexpr const char* kCaptionProperty = "caption";

/// Turns rows of items into widgets, and tells the form of its inputs and their tab order.
class FormLayout {
 public:
  explicit FormLayout(Form& form) : form_(form) {}

  QBoxLayout* arrange(const Rows& rows);
  QBoxLayout* line(std::span<const Item> items);

 private:
  bool hasLabelColumn(const Item& item) const;
  void addColumns(QGridLayout& columns, const std::vector<Item>& row);
  QBoxLayout* inputs(std::span<const Item> items);
  QBoxLayout* sideBySide(std::span<const Item> items, bool withLabels);
  QWidget* make(const Item& item);
  QWidget* lookupButton(Input& input);

  Form& form_;
};

}  // namespace qorin
