/*
 * Puts two browsers over two tables and wires the keys between them. The lists are not linked
 * here: a derived form connects a row change in the groups to a seek in the members, places both
 * in its content and calls pickButtons.
 */
#include "masterdata/screens/twolistpicker.h"

namespace qorin::masterdata {

TwoListPicker::TwoListPicker(Context& context, Settings settings, const Name& groups,
                             GridColumns groupColumns, const Name& members, GridColumns memberColumns)
    : Form(context, std::move(settings)),
      groups_(new Browser(*this, database().from(groups), std::move(groupColumns))),
      members_(new Browser(*this, database().from(members), std::move(memberColumns))) {
  const Action toGroups = [this] { groups_->takeFocus(); };
  const Action toMembers = [this] { members_->takeFocus(); };
  const Action confirm = [this] { accept(); };
  for (Browser* list : {groups_, members_}) {
    list->setVisibleRows(12);
    list->keys = {
        {Qt::Key_Left, toGroups},
        {Qt::Key_Right, toMembers},
        {Qt::Key_Return, confirm},
        {Qt::Key_Enter, confirm}};
  }
  // Set on the form as well as on the lists, so the arrows also lead back to a list from elsewhere
  // in the form.
  onKey(Qt::Key_Left, toGroups);
  onKey(Qt::Key_Right, toMembers);
  members_->onActivate = confirm;
  groups_->setFixedWidth(groups_->sizeHint().width());
}

void TwoListPicker::pickButtons(const std::vector<Item>& more) {
  std::vector<Item> items = {okButton([this] { accept(); }, "確定(Enter)"), cancelButton("取消(Esc)")};
  items.insert(items.end(), more.begin(), more.end());
  // With the buttons out of the tab order, Tab stays among the lists and boxes.
  for (Item& item : items) item = item.noTab();
  buttons(items);
}

}  // namespace qorin::masterdata
