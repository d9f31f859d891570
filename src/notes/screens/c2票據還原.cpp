/*
 * Asks for a first and a last number and takes the printed mark off the issued notes in that
 * range.
 */
#include "notes/screens/c2票據還原.h"

#include "notes/rules/issued.h"

namespace qorin::notes {

c2票據還原::c2票據還原(Context& context)
    : Form(context, {.caption = "已印出票據還原",
                     .使用權限系統編碼 = 27,
                     .variables = {C("起號", 9).upper(), C("迄號", 9).upper()}}) {
  content({{box("票據號碼起號:", "起號")}, {box("票據號碼迄號:", "迄號")}});
  const auto reset = [this] {
    // An exception here skips both the success message and the accept().
    resetPrinted(database(), vars().text("起號"), vars().text("迄號"));
    boxwait("已印出票據取消完成!");
    accept();
  };
  buttons({okButton(reset).writes(), cancelButton()});
}

}  // namespace qorin::notes
