/*
 * Asks in a small dialog whether one record or its whole period is to be deleted. The two
 * functions differ in their wording alone; they just return the answer, and the deleting is left
 * to the caller.
 */
#include "payroll/screens/deletionchoice.h"

#include "shell/forms/form.h"

namespace qorin::payroll {

namespace {

class DeletionChoice : public Form {
 public:
  DeletionChoice(Context& context, const QString& period, const QString& whole)
      : Form(context, {.caption = "資料刪除", .variables = {N("choice", 1)}}) {
    // The narrower deletion is the one chosen beforehand.
    vars().set("choice", int(Deletion::ThisRecord));
    content({{caption(period)}, {options("", "choice", {"刪除本筆資料", whole})}});
    buttons({okButton([this] { accept(); }), cancelButton()});
  }

  // The number of the chosen option is cast straight to Deletion, so the options must stay in the
  // order of the enum.
  Deletion ask() { return exec() ? Deletion(vars().integer("choice")) : Deletion::Nothing; }
};

}  // namespace

Deletion h4月薪刪除(Context& context, const PayRun& run) {
  // namedIn() fills %1 and %2, which leaves %3 for the run.
  return DeletionChoice(
             context, run.month.namedIn("%1年%2月,第%3次發薪").arg(run.發薪序次), "刪除本月本次發薪全部資料")
      .ask();
}

Deletion h7月出勤刪除(Context& context, const Month& month) {
  return DeletionChoice(context, month.namedIn("%1年%2月出勤"), "刪除本月出勤全部資料").ask();
}

}  // namespace qorin::payroll
