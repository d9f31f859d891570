/*
 * Gives list screens a period, the boxes for it and the print buttons. The two dates are added to
 * the screen's own variables before the form is built.
 */
#include "notes/screens/listform.h"

namespace qorin::notes {
namespace {

Form::Settings withPeriod(Form::Settings settings) {
  settings.variables = settings.variables + Fields{D("from"), D("to")};
  return settings;
}

}  // namespace

ListForm::ListForm(Context& context, Settings settings) : Form(context, withPeriod(std::move(settings))) {
  // This runs before the derived constructor's body, so a screen can still change a date, as
  // b6票據彙總表 does.
  vars().set({{"from", today()}, {"to", today()}});
}

std::vector<Item> ListForm::periodRow(const QString& label) { return {box(label, "from"), box("至", "to")}; }

void ListForm::printButtons(Action print, const QString& closeCaption) {
  buttons({button("列印(&P)", std::move(print)), cancelButton(closeCaption)});
}

}  // namespace qorin::notes
