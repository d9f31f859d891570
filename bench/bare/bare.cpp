// The floor of the start-up: a bare Qt window with one dialog.

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>

#ifdef Q_OS_WIN
#include "platform/report/fonts.h"
#endif

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QApplication::setStyle("Fusion");  // the program's own style is built on it, on every system
#ifdef Q_OS_WIN
  // In the program's fonts: without them, the label's Chinese would be looked for through all the
  // machine's fonts, which the program never does.
  qorin::fonts::install();
  QApplication::setFont(QFont(qorin::fonts::screen()));
#endif
  QMainWindow window;
  window.resize(window.screen()->availableSize());
  window.showMaximized();
  QDialog dialog(&window);
  (new QFormLayout(&dialog))->addRow("使用者名稱:", new QLineEdit);
  return dialog.exec();
}
