/*
 * Loads a text file chosen by the user into the bank directory as a long job. It starts in offer,
 * which goes on only if the open screens could be left and the user answers yes. On success load
 * closes the form; otherwise it shows the collected errors and leaves the form open.
 */
#include "masterdata/screens/loadbank.h"

#include <QFileDialog>

#include "masterdata/rules/directoryload.h"

namespace qorin::masterdata {

void loadbank::offer(Context& context) {
  if (context.desktop.leaveScreens() && yesno("請先確認所有使用者已退出系統?")) loadbank(context).exec();
}

loadbank::loadbank(Context& context)
    : Form(context, {.caption = "載入最新銀行資料", .variables = {C("txtfile", 1024)}}) {
  vars().set("txtfile", "bif.txt");
  content({{box("載入文字檔名稱", "txtfile").width(64), button("瀏覽", [this] { browse(); })}});
  buttons({button("開始(&S)", [this] { load(); }).writes(), cancelButton()});
}

void loadbank::browse() {
  QFileDialog dialog(this, "開啟檔案", station().folder().path(), "TXT (*.txt *.TXT)");
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Cancelling keeps the name that is already in the box.
  if (dialog.exec() == QDialog::Accepted) vars().set("txtfile", dialog.selectedFiles().value(0));
}

void loadbank::load() {
  logerror errors;
  const QString file = vars().text("txtfile");
  if (asLongJob([&] { return loadDirectory(station(), file, errors); })) return accept();
  showerr(errors);
}

}  // namespace qorin::masterdata
