// The floor of the start-up: a bare Qt window with one dialog.

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QMainWindow window;
  window.resize(window.screen()->availableSize());
  window.showMaximized();
  QDialog dialog(&window);
  (new QFormLayout(&dialog))->addRow("使用者名稱:", new QLineEdit);
  return dialog.exec();
}
