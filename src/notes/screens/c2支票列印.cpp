/*
 * Prints a range of checks or promissory notes through an outside program and marks them as
 * printed. A print button first waits for an earlier run, then gendata collects and checks the
 * notes, and rpttable hands them over and awaits the result. The notes are marked after a result
 * of Printed, and a test print never marks them. The same dialog opens the layout designer.
 */
#include "notes/screens/c2支票列印.h"

#include <QMouseEvent>

#include "notes/rules/checkbooks.h"
#include "notes/rules/issued.h"
#include "notes/screens/chkfmt.h"
#include "shell/dialogs/printout.h"

namespace qorin::notes {

c2支票列印::c2支票列印(Context& context, const QString& number, CheckPrinter::Setup setup)
    : Form(context, {.caption = "付票列印",
                     .使用權限系統編碼 = 10,
                     .variables = {C("起號", 9).upper(), C("迄號", 9).upper(), L("印表測試")}}),
      printer_(station().drives(), std::move(setup)) {
  vars().set({{"起號", number}, {"迄號", number}});
  // The choices with setting() belong to the stored configuration, while 印表測試 is a variable of
  // this dialog and is chosen anew each time.
  const auto tick = [](const char* name) { return check(name, name).setting(); };
  const auto shift = [](const char* label, const char* name) {
    return spin(label, name, -999, 999).setting();
  };
  content({
      {box("票據起號:", "起號"), box("迄號:", "迄號")},
      {options("支票聯式", "支票聯式", {"一聯式", "二聯式", "三聯式"}).setting()},
      {shift("水平位移(MM):", "shiftx"), caption("(+):右移, (-):左移")},
      {shift(" 垂直位移(MM):", "shifty"), caption("(+):下移, (-):上移")},
      {tick("列印簽回聯金額"), tick("列印帳號票號")},
      {tick("列印簽回聯抬頭"), tick("列印備註")},
      {printerselect(context, "印表機", "支票印表機").setting()},
      {check("印表測試", "印表測試")},
      {caption("連續送紙, 請 『自訂』紙張大小 8.5 * 10 英吋")},
  });
  buttons({button("支票列印(&A)", [this] { print(kCheck); }).writes(),
           button("本票列印(&B)", [this] { print(kPromissoryNote); }).writes(), cancelButton()});
  // The key of the double-click on the background, for whoever works without the mouse.
  onKey(Qt::Key_F12, [this] { designLayouts(); });
}

// Proposes the first installed printer when none is configured. A read-only user must not write
// the setting, and an empty list has no first entry.
void c2支票列印::opened() {
  const QStringList installed = context().printers.installed();
  if (!isReadOnly() && !installed.isEmpty() && cfg(database()).isBlank("支票印表機"))
    setCfg(database(), {{"支票印表機", installed.first()}});
}

void c2支票列印::mouseDoubleClickEvent(QMouseEvent* click) {
  // childAt() returns null on bare background, so a double-click on a control does not open the
  // designer.
  if (!childAt(click->pos())) run([this] { designLayouts(); });
}

void c2支票列印::designLayouts() { chkfmt(context()).exec(); }

void c2支票列印::print(const QString& kind) {
  printer_.await();  // The result of a test print must not pass for this one's.
  if (const RowSet notes = gendata(kind); !notes.isEmpty()) rpttable(kind, notes);
}

// Sequence errors return before the test for an empty range, so the user does not get both
// messages.
RowSet c2支票列印::gendata(const QString& kind) {
  RowSet notes = notesInRange(database(), kind, vars().text("起號"), vars().text("迄號"));
  logerror errors;
  checkSequence(notes, vars().text("起號"), errors);
  if (showerr(errors)) return {};
  if (notes.isEmpty()) boxwow("無資料列印!");
  return notes;
}

// None means that the program reported nothing: the user is told and the notes stay unmarked.
// Other results short of Printed end here without a message.
void c2支票列印::rpttable(const QString& kind, const RowSet& notes) {
  printer_.start(handOver(station(), kind, notes));
  // A test is not waited for; the await() at the start of the next print collects its result.
  if (vars().flag("印表測試")) return;
  const PrintResult result = printer_.await();
  if (result == PrintResult::None) boxwow("支票列印程式 chkprint 沒有回報列印結果，票據未標記為已印出.");
  if (result != PrintResult::Printed) return;
  // Without its mark a check that exists on paper could be printed a second time.
  while (!attempt([&] { markPrinted(database(), notes); }) &&
         yesno("票據已印出，但尚未標記為已印出. 是否重試?")) {
  }
}

}  // namespace qorin::notes
