// The floor of the start-up: a bare Qt window with one dialog.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QApplication::setStyle("Fusion");  // the program's own style is built on it, on every system
#ifdef Q_OS_WIN
  // With the fonts beside it, as the program has them where Windows lacks its own: without them, the
  // label's Chinese would be looked for through all the machine's fonts, which the program never does.
  const QDir fonts(QCoreApplication::applicationDirPath() + "/fonts");
  for (const QString& file : fonts.entryList({"*.ttc"}, QDir::Files)) {
    QFontDatabase::addApplicationFont(fonts.filePath(file));
  }
  QApplication::setFont(QFont("Noto Sans CJK TC"));
#endif
  QMainWindow window;
  window.resize(window.screen()->availableSize());
  window.showMaximized();
  QDialog dialog(&window);
  (new QFormLayout(&dialog))->addRow("使用者名稱:", new QLineEdit);
  return dialog.exec();
}
